/*
 * Drives each entry field inside a real, active window: a test builds the field beside a plain
 * line edit, enters text through a setter or key by key, then leaves by moving the focus or by
 * calling leave(), and checks the text, the exited signal, the messages and the focus. Most tests
 * are tables, with a _data slot supplying the rows that the slot of the same name fetches. The
 * date used to complete partly typed dates is a static setting, fixed before the first test and
 * taken back after the last, and many expected texts depend on it. The final test stands apart and
 * works on a bare QLineEdit.
 */
#include "core/Generic.h"
#include "core/field_text.h"
#include "framework/entry_field.h"
#include "framework/whole_characters.h"
#include "ui_support.h"

#include <QClipboard>
#include <QSignalSpy>

using namespace gi;

class TestEntryFields : public QObject {
    Q_OBJECT
private:
    // Owns the field under test and m_other as child widgets, so replacing it in makeField
    // destroys the pair from the previous row.
    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_other = nullptr;

    // Builds a new window on each call, so a pointer returned by an earlier call dangles
    // afterwards and must not be kept.
    template <typename Control> Control* makeField() {
        m_window = std::make_unique<QWidget>();
        auto* field = new Control(m_window.get());
        m_other = new QLineEdit(m_window.get());
        // Both children start at the window's top left corner; without the move the second would
        // lie over the field.
        m_other->move(0, 40);
        // Focus events reach a widget only in an active window, and the tests rest on them.
        // QVERIFY returns without a value, so it cannot be used in a helper that returns a
        // pointer; qFatal ends the run instead.
        if (!showActive(m_window.get()))
            qFatal("window not active");
        field->setFocus();
        return field;
    }

private slots:
    void initTestCase() {
        Generic::resetGlobals();
        // Expected dates are written against this day: "15/  /    " becomes 15/03/2003 because
        // month and year are taken from it. With the real date the table would hold only for one
        // month.
        TDataEdit::setToday(QDate(2003, 3, 14));
    }
    // The setting is static and would otherwise outlive this object with the test's date in it.
    void cleanupTestCase() { TDataEdit::setToday(QDate()); }

    void dateLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        // The tag decides what an empty field does on leaving: 0 fills in today, 1 leaves the
        // blank mask as it is.
        QTest::newRow("empty tag 0 is today") << "  /  /    " << 0 << "14/03/2003" << false;
        QTest::newRow("empty tag 1 stays empty") << "  /  /    " << 1 << "  /  /    " << false;
        QTest::newRow("day only") << "15/  /    " << 0 << "15/03/2003" << false;
        QTest::newRow("day and month") << "15/04/    " << 0 << "15/04/2003" << false;
        // Two-digit years turn at 50: 50 gives 2050 and 51 gives 1951, so these two rows hold the
        // boundary from both sides. A single digit is taken the same way, 3 giving 2003.
        QTest::newRow("year 03") << "01/02/03  " << 0 << "01/02/2003" << false;
        QTest::newRow("year 50") << "01/02/50  " << 0 << "01/02/2050" << false;
        QTest::newRow("year 51") << "01/02/51  " << 0 << "01/02/1951" << false;
        QTest::newRow("year 75") << "01/02/75  " << 0 << "01/02/1975" << false;
        QTest::newRow("year 1999") << "01/02/1999" << 0 << "01/02/1999" << false;
        QTest::newRow("one-digit year") << "01/02/3   " << 0 << "01/02/2003" << false;
        // A lone digit counts as the whole day or month wherever its blank stands, so "1 ", " 1"
        // and an unpadded "1" all end as 01.
        QTest::newRow("one-digit day and month") << "1/3/2024" << 0 << "01/03/2024" << false;
        QTest::newRow("day with a blank") << "1 /03/2024" << 0 << "01/03/2024" << false;
        QTest::newRow("month with a blank") << "01/3 /2024" << 0 << "01/03/2024" << false;
        QTest::newRow("blank before the digits") << " 1/ 3/2024" << 0 << "01/03/2024" << false;
        QTest::newRow("one-digit day only") << "1" << 0 << "01/03/2003" << false;
        QTest::newRow("one-digit day and month, two-digit year") << "1 /3 /24  " << 0 << "01/03/2024" << false;
        QTest::newRow("leap day") << "29/02/2004" << 0 << "29/02/2004" << false;
        QTest::newRow("31 april") << "31/04/2003" << 0 << "  /  /    " << true;
        QTest::newRow("29 february common") << "29/02/2003" << 0 << "  /  /    " << true;
        QTest::newRow("day 32") << "32/01/2003" << 0 << "  /  /    " << true;
        QTest::newRow("month 13") << "01/13/2003" << 0 << "  /  /    " << true;
        // Missing parts are filled in only after a given day; a month and year without one are
        // refused, not completed.
        QTest::newRow("month and year without day") << "  /04/2003" << 0 << "  /  /    " << true;
        // Only years of one, two or four digits pass. 0024 is refused rather than read as 2024,
        // although 24 alone would be.
        QTest::newRow("three-digit year") << "01/02/203 " << 0 << "  /  /    " << true;
        QTest::newRow("four-digit year 24") << "01/02/0024" << 0 << "  /  /    " << true;
    }
    void dateLeaving() {
        QFETCH(QString, typed);
        QFETCH(int, tag);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        MessageRecorder recorder;
        auto* field = makeField<TDataEdit>();
        field->setTag(tag);
        // The spy is attached before the focus moves, so it sees the signal of the first leaving.
        QSignalSpy exits(field, &TEntryField::exited);
        field->setFieldText(typed);
        m_other->setFocus(); // leaving by focus runs the same step as the automation's leave()
        QCOMPARE(field->Text(), expected);
        QCOMPARE(exits.count(), refused ? 0 : 1);
        // A refused date sends the focus back to the field, and exited is then not emitted; an
        // accepted one does both the other way round.
        QCOMPARE(field->hasFocus(), refused);
        if (refused) {
            QCOMPARE(recorder.texts(), QStringList{"Data informada, incoerente..."});
            // The beep is recorded as an entry of its own after the message, yet adds nothing to
            // texts(), which is why that list has a single element.
            QCOMPARE(recorder.all().last().kind, ShownMessage::Kind::Beep);
            // leaving the emptied field again fills in today
            m_other->setFocus();
            // This holds because every refused row has tag 0. A refused row with tag 1 would leave
            // the field blank here and need another expectation.
            QCOMPARE(field->Text(), QStringLiteral("14/03/2003"));
            QCOMPARE(exits.count(), 1);
        } else {
            QVERIFY(recorder.all().isEmpty());
        }
    }

    // Typed key by key as people type them: "/" moves on to the next part of the date or month, a blank leaves its
    // place blank; the field then reads the date or month as when its text was given whole.
    void typedDatesAndMonths_data() {
        QTest::addColumn<bool>("month");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("left");
        // text typed into the field first, which it still holds, focused, when a click in its right half and the
        // keys come: empty for a field just given the focus from the keyboard
        QTest::addColumn<QString>("clickedOver");
        QTest::newRow("date, digits only") << false << "01032025"
                                           << "01/03/2025"
                                           << "01/03/2025" << QString();
        QTest::newRow("date with its separators") << false << "01/03/2025"
                                                  << "01/03/2025"
                                                  << "01/03/2025" << QString();
        QTest::newRow("date, one-digit day and month") << false << "1/3/2025"
                                                       << "1 /3 /2025"
                                                       << "01/03/2025" << QString();
        QTest::newRow("date, two-digit year") << false << "1/3/25"
                                              << "1 /3 /25  "
                                              << "01/03/2025" << QString();
        QTest::newRow("date, blank in the month") << false << "01/3 /2024"
                                                  << "01/3 /2024"
                                                  << "01/03/2024" << QString();
        QTest::newRow("date, blank in the day") << false << "1 /03/2025"
                                                << "1 /03/2025"
                                                << "01/03/2025" << QString();
        QTest::newRow("month, digits only") << true << "052024"
                                            << "05/2024"
                                            << "05/2024" << QString();
        QTest::newRow("month with its separator") << true << "05/2024"
                                                  << "05/2024"
                                                  << "05/2024" << QString();
        QTest::newRow("month, one digit") << true << "1/2025"
                                          << "1 /2025"
                                          << "01/2025" << QString();
        // The new digits replace the old text from its first place although the click fell in the
        // right half: 31/12/2020 has to become 01/01/2025, with nothing of the old date left.
        QTest::newRow("date, clicked while focused") << false << "01012025"
                                                     << "01/01/2025"
                                                     << "01/01/2025"
                                                     << "31/12/2020";
        QTest::newRow("month, clicked while focused") << true << "112026"
                                                      << "11/2026"
                                                      << "11/2026"
                                                      << "12/2020";
    }
    void typedDatesAndMonths() {
        QFETCH(bool, month);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, left);
        QFETCH(QString, clickedOver);
        // The casts are needed because the two branches of ?: have different pointer types, and
        // C++ does not look for their common base by itself.
        TEntryField* field = month ? static_cast<TEntryField*>(makeField<TMonthEdit>())
                                   : static_cast<TEntryField*>(makeField<TDataEdit>());
        // One turn of the event loop lets the pending selection happen before the keys arrive.
        // Later, it could select half-typed text, and the next key would replace it.
        QTest::qWait(0); // the select-all that follows the focus
        if (!clickedOver.isEmpty()) {
            QTest::keyClicks(field, clickedOver);
            QCOMPARE(field->Text(), clickedOver);
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() * 3 / 4, field->height() / 2));
        }
        QTest::keyClicks(field, typed);
        QCOMPARE(field->Text(), whileTyping);
        // A "/" typed where the mask has already moved on, as after the 01 of "01/03/2025", must
        // not count as a refused key.
        QCOMPARE(field->refusedKeys(), 0);
        m_other->setFocus();
        // A month is checked through FieldText rather than in the field: "1 /2025" must come out
        // as "01/2025". The year passed in is not used to complete anything here, since each month
        // row has its own.
        if (month)
            QCOMPARE(FieldText::checkedMonth(field->Text(), u"2003"_qs).text, left);
        else
            QCOMPARE(field->Text(), left);
    }

    void dateFieldKeepsDigitsOnly() {
        auto* field = makeField<TDataEdit>();
        QVERIFY(field->font().bold());
        // This text has the shape of the mask, so an unchanged field shows that the paste was
        // dropped, not merely that it did not fit.
        QGuiApplication::clipboard()->setText(QStringLiteral("99/99/9999"));
        field->setCursorPosition(0);
        // Letters and punctuation are dropped and the digits 1, 5, 0, 3 close up into 15/03. The
        // Escape and paste that follow must change nothing.
        QTest::keyClicks(field, QStringLiteral("1a5-0.3"));
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->Text(), QStringLiteral("15/03/    "));
        m_other->setFocus();
        // Bold marks the focused field, so it has to go on leaving; the blank year is completed in
        // the same step.
        QVERIFY(!field->font().bold());
        QCOMPARE(field->Text(), QStringLiteral("15/03/2003"));
    }

    // The field's maximum length, 3 in the test, is also the width it pads to with zeros. Padding
    // is on the left, 7 giving 007, unless the tag is negative, which gives 700; blanks alone
    // become an empty text, not 000.
    void codeLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pads left") << "7" << 0 << "007";
        QTest::newRow("trims then pads") << " 12 " << 0 << "012";
        QTest::newRow("empty stays empty") << "   " << 0 << "";
        QTest::newRow("full width") << "123" << 0 << "123";
        QTest::newRow("negative tag pads right") << "7" << -1 << "700";
    }
    void codeLeaving() {
        QFETCH(QString, typed);
        QFETCH(int, tag);
        QFETCH(QString, expected);
        auto* field = makeField<TTextEdit>();
        field->setMaxLength(3);
        field->setTag(tag);
        QSignalSpy exits(field, &TEntryField::exited);
        field->setText(typed);
        // Calls the leaving step directly and needs its result: true means the text was accepted,
        // and exited must have been emitted once.
        QVERIFY(field->leave());
        QCOMPARE(field->text(), expected);
        QCOMPARE(exits.count(), 1);
    }

    void codeFieldKeyFilter() {
        auto* field = makeField<TTextEdit>();
        field->setMaxLength(6);
        QTest::keyClicks(field, QStringLiteral("a1b2"));
        QCOMPARE(field->text(), QStringLiteral("12"));
        // With tag 0 the letters of "a1b2" were dropped; with tag 1 a letter is taken, and it
        // joins the digits already there.
        field->setTag(1);
        QTest::keyClicks(field, QStringLiteral("x"));
        QCOMPARE(field->text(), QStringLiteral("12x"));
    }

    void amountField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("refused"); // 1: leaving says why, beeps and keeps the focus
        // A typed comma turns into a point at once, so whileTyping differs from typed before the
        // field is left.
        QTest::newRow("comma is the decimal separator") << "12,5"
                                                        << "12.5" << 12.5 << "12.50" << 0;
        QTest::newRow("grouping") << "1234"
                                  << "1234" << 1234.0 << "1,234.00" << 0;
        QTest::newRow("negative") << "-1234"
                                  << "-1234" << -1234.0 << "(1,234.00)" << 0;
        QTest::newRow("letters dropped") << "1x5"
                                         << "15" << 15.0 << "15.00" << 0;
        // In the refused rows 7 is the value set before typing, which the field goes back to.
        QTest::newRow("lone minus keeps the value") << "-"
                                                    << "-" << 7.0 << "7.00" << 1;
        // Both separators become points, and 60.000.5 cannot be read as one number, so the text is
        // refused instead of being guessed at.
        QTest::newRow("thousands separator and a decimal comma keep the value") << "60.000,5"
                                                                                << "60.000.5" << 7.0 << "7.00" << 1;
        QTest::newRow("two separators keep the value") << "1.2.3"
                                                       << "1.2.3" << 7.0 << "7.00" << 1;
        QTest::newRow("minus inside keeps the value") << "12-3"
                                                      << "12-3" << 7.0 << "7.00" << 1;
        QTest::newRow("minus at the end keeps the value") << "12-"
                                                          << "12-" << 7.0 << "7.00" << 1;
    }
    void amountField() {
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(int, refused);
        MessageRecorder recorder;
        auto* field = makeField<TCurrencyEdit>();
        field->SetValue(7);
        QCOMPARE(field->text(), QStringLiteral("7.00"));
        // Selecting everything makes the first key replace "7.00" instead of being added to it.
        field->selectAll();
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), whileTyping);
        m_other->setFocus();
        QCOMPARE(field->Value(), value);
        QCOMPARE(field->text(), shown);
        QCOMPARE(recorder.texts(), refused ? QStringList{TCurrencyEdit::kRefused} : QStringList());
        QCOMPARE(recorder.all().size(), 2 * refused); // the message and a beep
        QCOMPARE(field->hasFocus(), bool(refused));
        // leaving again unchanged keeps the value (parentheses read as negative)
        field->setFocus();
        m_other->setFocus();
        // In the negative row the field shows (1,234.00) at this point and must still give -1234,
        // its grouping comma not being taken for a decimal one.
        QCOMPARE(field->Value(), value);
        QCOMPARE(field->text(), shown);
    }
    // A length limit never leaves half of an emoji in a field, however the text arrives.
    void lengthLimitKeepsWholeCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
        // Lengths count UTF-16 units and this character takes two: five letters and the pair make
        // seven, the limit of 6 would cut the pair in half, and the remaining half is dropped too,
        // leaving five letters.
        QTest::newRow("cut at the limit") << "xxxxx" + grin << "xxxxx";
        QTest::newRow("within the limit") << "ab" + grin << "ab" + grin;
        QTest::newRow("lone low half") << grin.mid(1) + "ab"
                                       << "ab";
    }
    void lengthLimitKeepsWholeCharacters() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEdit field;
        field.setMaxLength(6);
        // Attached after the limit is set and before any text arrives, so both ways of entering
        // text below pass through it.
        keepWholeCharacters(&field);
        field.setText(typed);
        QCOMPARE(field.text(), kept);
        field.clear();
        // insert() takes another path through QLineEdit than setText(), so the same input is tried
        // again from an empty field.
        field.insert(typed);
        QCOMPARE(field.text(), kept);
    }
};

QTEST_MAIN(TestEntryFields)
#include "tst_entry_fields.moc"
