/*
 * Compares the SQL statements and title lines built by the fleet indicators with their expected
 * text; no query is run. Each check is a pair of slots: the one ending in _data fills a table of
 * inputs and expected pieces, and its namesake runs once per row, fetches the columns by name and
 * compares. A result is a list of pieces, so a condition must stand in the right piece as well as
 * read the same. Indicators with matching signatures are reached through tables of function
 * pointers, and a kind text in the row picks the function. The dates in the statements depend on a
 * global format, set before the first row runs.
 */
#include "core/Generic.h"
#include "indicators/fleet/km_por_lt.h"
#include "indicators/fleet/med_km_sem_falha.h"
#include "indicators/fleet/ocorr_pane.h"
#include "indicators/fleet/ocorr_tacog.h"
#include "indicators/fleet/resum_frota.h"
#include "indicators/fleet/serv_executados.h"

#include <QTest>

using namespace gi;

// The statements and title lines of the fleet indicators, composed without a window. Dates go to SQL in the
// database date format, here year first so that a date in the display format would show.
namespace {

const QString kCompany = QStringLiteral("001");
// The month statements get both ends of the month and take them in, with >= and <=. February 2024
// has 29 days, so the last date written is 2024-02-29.
const QDate kFirst(2024, 2, 1);
const QDate kLast(2024, 2, 29);
// Day 3 of month 2: a swapped order would give 2024-03-02 instead of 2024-02-03 and fail the row.
const QDate kDay(2024, 2, 3);
// Ready texts for the title lines only. They are not derived from kFirst and kLast, so a title may
// run to 03/2024 while the statement stops at 2024-02-29.
const QString kFrom = QStringLiteral("02/2024");
const QString kTo = QStringLiteral("03/2024");

// What an indicator with a month statement, a day statement, a detail and title lines composes for `kind`.
template <typename Filter> struct Composers {
    // Plain function pointers, so what is stored here must be callable without an object. The
    // month form takes two dates, the others below at most one.
    QStringList (*month)(const QString&, const QDate&, const QDate&, const Filter&);
    QStringList (*day)(const QString&, const QDate&, const Filter&);
    QStringList (*detail)(const QString&, const QDate&, const Filter&);
    QStringList (*titles)(const PeriodShown&, const Filter&);

    // Supplies the fixed company and dates, so that a row needs to give only the kind and the
    // filter. A kind other than the three tested here falls through to the titles, so a misspelt
    // one is compared with title lines.
    QStringList compose(const QString& kind, const Filter& filter) const {
        if (kind == u"month")
            return month(kCompany, kFirst, kLast, filter);
        if (kind == u"day")
            return day(kCompany, kDay, filter);
        if (kind == u"detail")
            return detail(kCompany, kDay, filter);
        return titles({kFrom, kTo, {}}, filter);
    }
};

// The order is month, day, detail, titles. Day and detail have the same type, so exchanging them
// would still compile and only the comparisons would show it.
const Composers<CodeRange> kKmPorLt{&KmPorLt::monthStatement, &KmPorLt::dayStatement, &KmPorLt::detailStatement,
                                    &KmPorLt::titleLines};
const Composers<CodeRange> kOcorrPane{&OcorrPane::monthStatement, &OcorrPane::dayStatement, &OcorrPane::detailStatement,
                                      &OcorrPane::titleLines};
const Composers<CodeRange> kOcorrTacog{&OcorrTacog::monthStatement, &OcorrTacog::dayStatement,
                                       &OcorrTacog::detailStatement, &OcorrTacog::titleLines};
// Has a filter of its own with two ranges, vehicles and services, and therefore can't share a
// variable or a test with the three tables above.
const Composers<ServExecutados::Filter> kServExecutados{&ServExecutados::monthStatement, &ServExecutados::dayStatement,
                                                        &ServExecutados::detailStatement, &ServExecutados::titleLines};

// One row of the current table, its values in column order.
template <typename... Values> void row(const char* name, const Values&... values) {
    (QTest::newRow(name) << ... << values);
}

} // namespace

// Qt Test finds the slots by name and runs the tests in the order declared. They share nothing but
// the static settings of Generic, which no test here changes.
class TestStatementsFleet : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The format is assigned after the reset, so it holds
    // whatever value the reset leaves there.
    void initTestCase() {
        Generic::resetGlobals();
        // The mm is the month here, as the expected '2024-02-01' shows, although QDate's own
        // formats write the month as MM and use mm for minutes.
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }
    void cleanupTestCase() { Generic::resetGlobals(); }

    // The indicators with a vehicle range. Km per litre takes the range of a month only with both ends and that of
    // a day end by end; breakdowns the other way round; tachograph records end by end everywhere.
    void vehicleRange_data() {
        // The values of a row must follow the order and types of these columns. Plain literals fit
        // the QString columns because Qt Test stores a char pointer as a QString.
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QStringList>("expected");
        // The blank after the equals sign belongs to the expected text. The comparison is exact,
        // so spacing has to be kept in these strings even where SQL ignores it.
        const QString sums =
            QStringLiteral("Select SUM(A_HKM), SUM(A_ODI) FROM MANABAST NOHOLDLOCK WHERE A_EMP= '001'");
        const QString kmMonth = sums + " AND A_DAT>='2024-02-01' AND A_DAT<='2024-02-29'";
        const QString kmDay = sums + " AND A_DAT='2024-02-03'";
        row("km month, no range", "KmPorLt", "month", "", "", QStringList{kmMonth});
        // Both ends make one piece here, while the day statement below gives each end a piece of
        // its own.
        row("km month, both ends", "KmPorLt", "month", "000101", "000105",
            QStringList{kmMonth, " AND A_CAR >= '000101' AND A_CAR <= '000105'"});
        // One end alone is dropped, so the result equals that of the row without a range and the
        // whole fleet is summed.
        row("km month, first end only", "KmPorLt", "month", "000101", "", QStringList{kmMonth});
        row("km day, no range", "KmPorLt", "day", "", "", QStringList{kmDay});
        row("km day, last end only", "KmPorLt", "day", "", "000105", QStringList{kmDay, " AND A_CAR<='000105'"});
        // A quote inside a code is doubled: 0'1 becomes '0''1', which SQL reads as one literal
        // holding a single quote.
        row("km day, both ends quoted", "KmPorLt", "day", "0'1", "000105",
            QStringList{kmDay, " AND A_CAR>='0''1'", " AND A_CAR<='000105'"});
        // The range has to come between the WHERE piece and the GROUP BY piece. The sums are per
        // company, date and vehicle.
        row("km detail, first end only", "KmPorLt", "detail", "000101", "",
            QStringList{"Select A_EMP,A_DAT,A_CAR,Sum(A_HKM) as KM,Sum(A_ODI) as ODI from MANABAST NOHOLDLOCK",
                        " WHERE A_EMP='001' AND A_DAT ='2024-02-03'", " AND A_CAR>='000101'",
                        " GROUP BY A_EMP,A_DAT,A_CAR"});
        // The first end decides whether the range line appears. With the last end empty the line
        // stops after "a ", trailing blank included; with only a last end, as in the next row,
        // there is no line.
        row("km titles, first end only", "KmPorLt", "titles", "000102", "",
            QStringList{"KM POR LITRO", "No período de 02/2024 a 03/2024", "Do carro 000102 a "});
        row("km titles, last end only", "KmPorLt", "titles", "", "000102",
            QStringList{"KM POR LITRO", "No período de 02/2024 a 03/2024"});

        const QString count = QStringLiteral("Select count(*) FROM MANOCORR NOHOLDLOCK WHERE B_EMP= '001'");
        const QString paneMonth = count + " AND B_DAT>='2024-02-01' AND B_DAT<='2024-02-29'";
        const QString paneDay = count + " AND B_DAT = '2024-02-03'";
        // Here a single end does restrict the month, unlike in the km month statement.
        row("breakdowns month, first end only", "OcorrPane", "month", "000101", "",
            QStringList{paneMonth, " AND B_VEI>='000101'"});
        row("breakdowns day, first end only", "OcorrPane", "day", "000101", "", QStringList{paneDay});
        // The day takes the range only as a pair and in one piece, with blanks around >= but none
        // around <=. With one end, as in the row above, nothing is added.
        row("breakdowns day, both ends", "OcorrPane", "day", "000101", "000105",
            QStringList{paneDay, " AND B_VEI >= '000101' AND B_VEI<='000105'"});
        // ORDER BY stays last, after whichever end was given, and ends in a blank.
        row("breakdowns detail, last end only", "OcorrPane", "detail", "", "000105",
            QStringList{"Select * from MANOCORR NOHOLDLOCK WHERE B_EMP='001' AND B_DAT='2024-02-03'",
                        " AND B_VEI<='000105'", " ORDER BY B_EMP,B_DAT "});
        row("breakdowns titles", "OcorrPane", "titles", "000101", "000105",
            QStringList{"OCORRÊNCIAS DO PANE", "No período de 02/2024 a 03/2024", "Do Veículo 000101 ao 000105"});

        const QString sum = QStringLiteral("Select SUM(T_OCO) FROM MANTACOG NOHOLDLOCK WHERE T_EMP= '001'");
        // The figure is a sum of T_OCO, not a count of rows as for the breakdowns. Each end has
        // its own piece, so one can be left out without touching the other.
        row("tachograph month, both ends", "OcorrTacog", "month", "000101", "000105",
            QStringList{sum + " AND T_DAT>='2024-02-01' AND T_DAT<='2024-02-29'", " AND T_CAR >= '000101'",
                        " AND T_CAR <= '000105'"});
        row("tachograph day, last end only", "OcorrTacog", "day", "", "000105",
            QStringList{sum + " AND T_DAT='2024-02-03'", " AND T_CAR <= '000105'"});
        row("tachograph detail, no range", "OcorrTacog", "detail", "", "",
            QStringList{"Select * from MANTACOG NOHOLDLOCK WHERE T_EMP='001' AND T_DAT='2024-02-03'",
                        " ORDER BY T_EMP,T_DAT "});
        row("tachograph titles, no range", "OcorrTacog", "titles", "", "",
            QStringList{"OCORRÊNCIAS DO TACóGRAFO", "No período de 02/2024 a 03/2024"});
    }
    void vehicleRange() {
        QFETCH(QString, indicator);
        QFETCH(QString, kind);
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QStringList, expected);
        // The three indicators share the CodeRange filter and so one table type. A name other than
        // the first two selects the tachograph records.
        const Composers<CodeRange>& composers = indicator == u"KmPorLt"     ? kKmPorLt
                                                : indicator == u"OcorrPane" ? kOcorrPane
                                                                            : kOcorrTacog;
        // An empty text stands for an end that was not given.
        QCOMPARE(composers.compose(kind, CodeRange{L1, L2}), expected);
    }

    // Services executed: each given end of either range on a line of its own, then the join of work orders and
    // services, the same in the month, the day and the detail.
    void servicesExecuted_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QString>("S1");
        QTest::addColumn<QString>("S2");
        QTest::addColumn<QStringList>("expected");
        // Two tables are listed with a comma, so the join condition added at the end is what pairs
        // their rows. Without it each work order would be counted once per row of the other table.
        const QString count = QStringLiteral("Select count(*) FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP='001'");
        const QString month = count + " AND M_DAB>='2024-02-01' AND M_DAB<='2024-02-29'";
        const QString join = QStringLiteral(" AND M_OSE = E_OSE");
        row("month, no ranges", "month", "", "", "", "", QStringList{month, join});
        // Vehicles come before services, and the join closes the list whichever ends are present.
        row("month, both ranges", "month", "000101", "000105", "010", "020",
            QStringList{month, " AND M_CAR >= '000101'", " AND M_CAR <= '000105'", " AND M_SER >= '010'",
                        " AND M_SER <= '020'", join});
        row("day, last service only", "day", "", "", "", "020",
            QStringList{count + " AND M_DAB='2024-02-03'", " AND M_SER <= '020'", join});
        row("detail, first vehicle only", "detail", "000101", "", "", "",
            QStringList{"Select * FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP='001' AND M_DAB='2024-02-03'",
                        " AND M_CAR >= '000101'", join});
        row("titles, both ranges", "titles", "000101", "000105", "010", "020",
            QStringList{"SERVIÇOS EXECUTADOS", "No período de 02/2024 a 03/2024", "Do Veículo 000101 ao 000105",
                        "Do Serviço 010 ao 020"});
        // As with the other titles, a last end without its first gives no line, although the
        // statements do apply such an end.
        row("titles, last ends only", "titles", "", "000105", "", "020",
            QStringList{"SERVIÇOS EXECUTADOS", "No período de 02/2024 a 03/2024"});
    }
    void servicesExecuted() {
        QFETCH(QString, kind);
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QString, S1);
        QFETCH(QString, S2);
        QFETCH(QStringList, expected);
        // The inner braces are the vehicle range first and the service range second. Both hold
        // texts, so an exchange would compile and put vehicle codes against M_SER.
        QCOMPARE(kServExecutados.compose(kind, {{L1, L2}, {S1, S2}}), expected);
    }

    // Average km without failure: the kilometres and the occurrences of a month or a day, and the day's detail.
    void kmWithoutFailure_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("company");
        // One call returns two statements, so the row carries two expected lists.
        QTest::addColumn<QStringList>("km");
        QTest::addColumn<QStringList>("occurrences");
        // Adjacent literals join into one text, so each of these lists has a single piece.
        row("month", "month", "001",
            QStringList{"Select Sum(A_HKM) AS Quantidade FROM MANABAST NOHOLDLOCK WHERE "
                        "A_EMP='001' AND A_DAT>='2024-02-01' AND A_DAT<='2024-02-29'"},
            QStringList{"Select Count(*) AS Quantidade FROM MANOCORR NOHOLDLOCK WHERE "
                        "B_EMP='001' AND B_DAT>='2024-02-01' AND B_DAT<='2024-02-29'"});
        // The quoted company is spelt out in full here, which fixes the result '0''1' without help
        // from Generic.
        row("day, company quoted", "day", "0'1",
            QStringList{"Select Sum(A_HKM) AS Quantidade FROM MANABAST NOHOLDLOCK WHERE A_EMP= '0''1' AND "
                        "A_DAT = '2024-02-03'"},
            QStringList{"Select Count(*) AS Quantidade FROM MANOCORR NOHOLDLOCK WHERE B_EMP= '0''1' AND "
                        "B_DAT = '2024-02-03'"});
    }
    void kmWithoutFailure() {
        QFETCH(QString, kind);
        QFETCH(QString, company);
        QFETCH(QStringList, km);
        QFETCH(QStringList, occurrences);
        const MedKmSemFalha::Statements statements = kind == u"month"
                                                         ? MedKmSemFalha::monthStatements(company, kFirst, kLast)
                                                         : MedKmSemFalha::dayStatements(company, kDay);
        QCOMPARE(statements.km, km);
        QCOMPARE(statements.occurrences, occurrences);
        // The detail does not depend on the kind and is compared in each row. Its expected text
        // uses Generic::quoted itself, so this checks where the quoted company goes rather than
        // how it is quoted.
        QCOMPARE(MedKmSemFalha::detailStatement(company, kDay),
                 QStringList{"Select * from MANOCORR NOHOLDLOCK WHERE B_EMP=" + Generic::quoted(company) +
                             " AND B_DAT='2024-02-03'"});
    }

    // Fleet summary: the year column chosen, and the kinds of service in the counts only.
    void fleetSummary_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byYearMade");
        QTest::addColumn<bool>("t1");
        QTest::addColumn<bool>("t2");
        QTest::addColumn<bool>("t3");
        QTest::addColumn<QStringList>("expected");
        const QString count =
            QStringLiteral("Select COUNT(*) FROM MANCARRO NOHOLDLOCK WHERE C_EMP= '001' AND C_CON = 'A'");
        // The year is written as a range with equal ends, so 2010 to 2010 selects that one year.
        const QString made = QStringLiteral(" AND C_CFA >= '2010' AND C_CFA <= '2010'");
        const QString model = QStringLiteral(" AND C_CMO >= '2010' AND C_CMO <= '2010'");
        const QStringList madeEnd{made, " Group by C_CFA", " Order by C_CFA"};
        // The count by model year has a small "order by" while the years statement has "Order by".
        // Case counts in the comparison, so the two spellings can't be merged.
        const QStringList modelEnd{model, " Group by C_CMO", " order by C_CMO"};
        // Two kinds are switched on, yet no C_TFO condition appears: the list of years covers
        // vehicles of each kind.
        row("years by model year", "years", false, true, true, false,
            QStringList{"Select C_CMO,COUNT(*) as QUANTIDADE FROM MANCARRO NOHOLDLOCK WHERE C_EMP= '001' AND "
                        "C_CON = 'A' AND C_CMO >= '1980' AND C_CMO <= '2300'",
                        " Group by C_CMO", " Order by C_CMO"});
        row("count, every kind", "count", true, true, true, true, QStringList{count} + madeEnd);
        // No kind chosen adds no condition, just like all three chosen, so the count is of all
        // kinds and not zero.
        row("count, no kind", "count", false, false, false, false, QStringList{count} + modelEnd);
        row("count, support only", "count", false, false, false, true,
            QStringList{count, " AND (C_TFO=2", ")"} + modelEnd);
        // The first chosen kind opens the bracket with AND, later ones follow with OR, and a piece
        // of its own closes it. AND binds tighter than OR, so without the brackets C_TFO=2 would
        // also let in vehicles of other companies and years.
        row("count, intercity and support", "count", true, true, false, true,
            QStringList{count, " AND (C_TFO=0", " OR C_TFO=2", ")"} + madeEnd);
        row("count, city and support", "count", false, false, true, true,
            QStringList{count, " AND (C_TFO=1", " OR C_TFO=2", ")"} + modelEnd);
        row("detail ignores the kinds", "detail", true, false, false, true,
            QStringList{"Select * FROM MANCARRO NOHOLDLOCK WHERE C_EMP= '001' AND C_CON = 'A'", made});
        row("titles by year made", "titles", true, true, true, false,
            QStringList{"RESUMO DA FROTA (IDADE)", "Por Ano Fabricação"});
    }
    void fleetSummary() {
        QFETCH(QString, kind);
        QFETCH(bool, byYearMade);
        QFETCH(bool, t1);
        QFETCH(bool, t2);
        QFETCH(bool, t3);
        QFETCH(QStringList, expected);
        // The order is the year column, then the flags for C_TFO 0, 1 and 2. All four are bool, so
        // a changed order would compile and only fail in the rows.
        const ResumFrota::Filter filter{byYearMade, t1, t2, t3};
        const QString year = QStringLiteral("2010");
        // The years statement takes no year because it lists them; the count and the detail are
        // for one year. An unknown kind ends in the title lines.
        const QStringList composed = kind == u"years"    ? ResumFrota::yearsStatement(kCompany, filter)
                                     : kind == u"count"  ? ResumFrota::countStatement(kCompany, year, filter)
                                     : kind == u"detail" ? ResumFrota::detailStatement(kCompany, year, filter)
                                                         : ResumFrota::titleLines(filter);
        QCOMPARE(composed, expected);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStatementsFleet)
#include "tst_statements_fleet.moc"
