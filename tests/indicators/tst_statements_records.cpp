/*
 * Compares the month and detail SQL of four indicators that share one pair of builders,
 * Records::monthStatement and Records::detailStatement. Each indicator first turns its own filter
 * into a RecordsSelection; the rows store that selection beside the company and the two expected
 * line lists. The single test function then hands it to both builders with a fixed month, without
 * knowing which indicator it came from. A new records chart can therefore be covered by adding
 * rows alone.
 */
#include "core/Generic.h"
#include "indicators/operational/acid_tran.h"
#include "indicators/operational/mult_trans.h"
#include "indicators/operational/ocorr_discipl.h"
#include "indicators/operational/viag_supr.h"

#include <QTest>

using namespace gi;

// addColumn and QFETCH store and check values through Qt's meta-type system, which this macro
// makes aware of the type. It must stand outside any namespace and before the first use of the
// type as a column.
Q_DECLARE_METATYPE(RecordsSelection)

// The month and detail statements of the records charts (trips suppressed, accidents, disciplinary occurrences,
// traffic fines), composed from the filter values alone. Dates are written in the database date format, set here
// apart from the display format so that a date in the wrong format shows.
class TestStatementsRecords : public QObject {
    Q_OBJECT
private:
    // February of a leap year, with both ends included in the range. The same two dates are
    // spelled out in the text named february below, so change them together.
    static inline const QDate kFirst{2024, 2, 1};
    static inline const QDate kLast{2024, 2, 29};

private slots:
    void init() {
        Generic::resetGlobals();
        // Qt Test calls statements_data before the first init, so the selections are built before
        // this format is set. That does no harm to the dates, which are handed over later, in
        // statements().
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }

    void statements_data() {
        QTest::addColumn<RecordsSelection>("selection");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("month");
        QTest::addColumn<QStringList>("detail");
        // The marker occurs twice on purpose: arg() replaces every occurrence of the lowest
        // marker, so one call with "S_DAT" names the column in both bounds.
        const QString february = " AND %1>='2024-02-01' AND %1<='2024-02-29'";

        // The call on february is evaluated before the strings are joined, so its markers are
        // already gone and the %1 left over is the company's. Calling arg() on the joined text
        // instead would put one value in both places.
        const QString sums = "Select Sum(S_Sup) FROM TRASUPRI NOHOLDLOCK WHERE S_EMP= '%1'" + february.arg("S_DAT");
        const QString suppressions =
            "Select * FROM TRASUPRI,MANPANE NOHOLDLOCK WHERE S_EMP= '%1'" + february.arg("S_DAT");
        // the reasons' catalogue is always the one of company 001
        const QString reasons = " AND P_EM='001' AND P_CO=S_COD";
        // An empty filter leaves the month query without extra lines, while the detail still needs
        // its join to the reasons, which comes last.
        QTest::newRow("suppressed, no bounds") << ViagSupr::selection({}) << "001" << QStringList{sums.arg("001")}
                                               << QStringList{suppressions.arg("001"), reasons};
        // Bounds follow the order of the filter's pairs, lower before upper. They are exact text,
        // down to the lower-case "and" that the other indicators do not use.
        const QStringList everyBound{" and S_CAR>='000110'", " and S_CAR<='000120'", " and S_MOT>='000007'",
                                     " and S_MOT<='000009'", " and S_COD>='001'",    " and S_COD<='002'"};
        // Company 002 is used so that the reasons' fixed P_EM='001' differs from S_EMP and cannot
        // pass by coincidence.
        QTest::newRow("suppressed, every bound")
            << ViagSupr::selection({{"000110", "000120"}, {"000007", "000009"}, {"001", "002"}}) << "002"
            << QStringList{sums.arg("002")} + everyBound
            << QStringList{suppressions.arg("002")} + everyBound + QStringList{reasons};
        // a blank bound adds nothing; a used one goes as typed, blanks included
        QTest::newRow("suppressed, blank bounds")
            << ViagSupr::selection({{"   ", " 120"}, {"", ""}, {"", " "}}) << "001"
            << QStringList{sums.arg("001"), " and S_CAR<=' 120'"}
            << QStringList{suppressions.arg("001"), " and S_CAR<=' 120'", reasons};

        // The two texts differ in more than the select list: the count has a blank after "A_EMP="
        // and the detail has none.
        const QString counted = "Select COUNT(*) FROM MANACIDE NOHOLDLOCK WHERE A_EMP= '001'" + february.arg("A_DAT");
        const QString accidents = "Select * from MANACIDE NOHOLDLOCK WHERE A_EMP='001'" + february.arg("A_DAT");
        QTest::newRow("accidents, all") << AcidTran::selection({}) << "001" << QStringList{counted}
                                        << QStringList{accidents};
        // Open is written as A_SIT=0 and No as A_CAU='N'; the next row covers Closed as 1 and Yes
        // as 'S'. The same two lines go to the chart and the detail.
        QTest::newRow("accidents open, not responsible")
            << AcidTran::selection({AcidTran::Situation::Open, AcidTran::Responsibility::No}) << "001"
            << QStringList{counted, " AND A_SIT=0", " AND A_CAU='N'"}
            << QStringList{accidents, " AND A_SIT=0", " AND A_CAU='N'"};
        QTest::newRow("accidents closed, responsible")
            << AcidTran::selection({AcidTran::Situation::Closed, AcidTran::Responsibility::Yes}) << "001"
            << QStringList{counted, " AND A_SIT=1", " AND A_CAU='S'"}
            << QStringList{accidents, " AND A_SIT=1", " AND A_CAU='S'"};

        const QString infractions =
            "Select COUNT(*) FROM RECINFMO NOHOLDLOCK WHERE I_EMP= '001'" + february.arg("I_DAT");
        const QString occurrences =
            "Select * from RECINFMO, RECINFRA NOHOLDLOCK WHERE I_EMP='001'" + february.arg("I_DAT");
        // Joins each occurrence to its entry in RECINFRA. It belongs to the detail alone and
        // follows every filter line.
        const QString catalogue = " AND I_INF=I_CO";
        // A mask holding nothing but its hyphen counts as no bound. Every punishment is
        // std::nullopt and not 0, because 0 is a real code that the last of these rows filters by.
        QTest::newRow("occurrences, empty masks, every punishment")
            << OcorrDiscipl::selection({{"  -  ", "  -  "}, std::nullopt}) << "001" << QStringList{infractions}
            << QStringList{occurrences, catalogue};
        // the chart writes blanks around the operators, the detail does not
        QTest::newRow("occurrences, range without punishment")
            << OcorrDiscipl::selection({{"01-02", "02-01"}, 3}) << "001"
            << QStringList{infractions, " AND I_INF >= '01-02'", " AND I_INF <= '02-01'", " AND I_PUN=3"}
            << QStringList{occurrences, " AND I_INF>='01-02'", " AND I_INF<='02-01'", " AND I_PUN=3", catalogue};
        // One typed character is enough to make the mask a bound, and it is written with its
        // blanks and hyphen, '1 -  '. The second mask is untouched and adds nothing.
        QTest::newRow("occurrences, a code partly typed, verbal warnings")
            << OcorrDiscipl::selection({{"1 -  ", "  -  "}, 0}) << "001"
            << QStringList{infractions, " AND I_INF >= '1 -  '", " AND I_PUN=0"}
            << QStringList{occurrences, " AND I_INF>='1 -  '", " AND I_PUN=0", catalogue};

        // The table name is in lower case in the count and in upper case in the detail; QCOMPARE
        // is case-sensitive, so both spellings are fixed.
        const QString fines = "Select COUNT(*) FROM recmulta NOHOLDLOCK WHERE M_EMP= '003'" + february.arg("M_DAT");
        const QString listed = "Select * FROM RECMULTA NOHOLDLOCK WHERE M_EMP= '003'" + february.arg("M_DAT");
        QTest::newRow("fines, empty plate masks, blank driver")
            << MultTrans::selection({{" ", ""}, {"   -    ", "   -    "}}) << "003" << QStringList{fines}
            << QStringList{listed};
        // Equal ends make an inclusive range of one value, so no separate equality form is
        // expected. The driver's bounds come before the plate's.
        const QStringList onePlate{" AND M_MOT>='000007'", " AND M_MOT<='000007'", " AND M_PLA>='ABC-1234'",
                                   " AND M_PLA<='ABC-1234'"};
        QTest::newRow("fines, one driver, one plate")
            << MultTrans::selection({{"000007", "000007"}, {"ABC-1234", "ABC-1234"}}) << "003"
            << QStringList{fines} + onePlate << QStringList{listed} + onePlate;
    }
    void statements() {
        QFETCH(RecordsSelection, selection);
        QFETCH(QString, company);
        QFETCH(QStringList, month);
        QFETCH(QStringList, detail);
        // Both statements are built from the same selection and dates, so a detail list that
        // filtered differently from its chart would fail here.
        QCOMPARE(Records::monthStatement(company, kFirst, kLast, selection), month);
        QCOMPARE(Records::detailStatement(company, kFirst, kLast, selection), detail);
    }
};

QTEST_GUILESS_MAIN(TestStatementsRecords)
#include "tst_statements_records.moc"
