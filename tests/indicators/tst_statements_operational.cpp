/*
 * Compares the statements and titles of the passengers, trips and statistics indicators with
 * expected text, without a database. Filter values go in and a list of text pieces comes out,
 * which must match piece by piece, blanks included. The rows of each _data slot feed the test of
 * the same name, where flags such as daily or perLine choose the function or fill the selection.
 * The date format is global state in Generic, so it is reset and set again before each row.
 */
#include "core/Generic.h"
#include "indicators/operational/operational_statistics.h"
#include "indicators/operational/pass_transp.h"
#include "indicators/operational/viag_realiz.h"

#include <QTest>

using namespace gi;

// The statements of the operational indicators, composed from the filter values alone. Dates are written in the
// database date format, set here apart from the display format so that a date in the wrong format shows.
class TestStatementsOperational : public QObject {
    Q_OBJECT
private:
    // Defined inside the class by static inline, so no definition outside is needed. 2024 is a
    // leap year, which makes the 29th the last day of the month.
    static inline const QDate kFirst{2024, 2, 1};
    static inline const QDate kLast{2024, 2, 29};
    // Lies outside the month above, so a day statement that used one of the month's dates by
    // mistake would not match '2024-03-03'.
    static inline const QDate kDay{2024, 3, 3};

private slots:
    // Qt Test calls init before each row, not just once, so a setting changed by one row can't
    // reach the next. The format comes after the reset so that the reset can't replace it.
    void init() {
        Generic::resetGlobals();
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }

    void passengers_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("daily");
        // Four texts in one column, read by index in the test. The list must have all four
        // entries, with an empty text for a bound not given.
        QTest::addColumn<QStringList>("bounds"); // line1, line2, vehicle1, vehicle2
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("paying");
        QTest::addColumn<QStringList>("expected");
        const QStringList none{"", "", "", ""};
        const QStringList bounds{"001", "002", "000101", "000102"};
        // Two sources for the same figure: the rows with neither section nor paying sum T_PAS from
        // RECTROCA, those with either one sum R_QTD from RECRECEI. The column prefixes differ too,
        // so conditions can't be shared between them.
        const QString sheets = "Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '002'";
        const QString entries = "Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP= '001'";
        const QString month = " AND T_DAT>='2024-02-01' AND T_DAT<='2024-02-29'";
        const QString entriesMonth = " AND R_DAA>='2024-02-01' AND R_DAA<='2024-02-29'";
        QTest::newRow("trip sheets, month") << "002" << false << none << "" << false << QStringList{sheets + month};
        // The day condition of the trip sheets has blanks around the equals sign, that of RECRECEI
        // below has none. Both spellings are compared as they stand.
        QTest::newRow("trip sheets, day")
            << "002" << true << none << "" << false << QStringList{sheets + " AND T_DAT = '2024-03-03'"};
        // Each bound is a piece of its own, lines before vehicles.
        QTest::newRow("trip sheets, line and vehicle bounds")
            << "002" << false << bounds << "" << false
            << QStringList{sheets + month, " AND T_LIN >= '001'", " AND T_LIN <= '002'", " AND T_CAR >= '000101'",
                           " AND T_CAR <= '000102'"};
        // the trip sheets take a bound only when it is not blank
        QTest::newRow("trip sheets, blank bounds")
            << "002" << true << QStringList{"   ", "002", "  ", ""} << "" << false
            << QStringList{sheets + " AND T_DAT = '2024-03-03'", " AND T_LIN <= '002'"};
        // The section follows the line bounds and comes last. The vehicle bounds are empty in the
        // section and paying rows, so these rows say nothing about vehicles.
        QTest::newRow("section, month, from a line")
            << "001" << false << QStringList{"001", "", "", ""} << "01" << false
            << QStringList{entries + entriesMonth, " AND R_LIN >= '001'", " AND R_SEC='01'"};
        QTest::newRow("section, day") << "001" << true << QStringList{"", "003", "", ""} << "01" << false
                                      << QStringList{entries + " AND R_DAA='2024-03-03'", " AND R_LIN <= '003'",
                                                     " AND R_SEC='01'"};
        // With both given, only the section condition is written; R_TIP and R_VLR don't appear.
        QTest::newRow("section wins over paying")
            << "001" << false << none << "01" << true << QStringList{entries + entriesMonth, " AND R_SEC='01'"};
        // A section of two blanks counts as not given, so the paying condition applies. It takes
        // the place the section would have, after the line bounds.
        QTest::newRow("paying only, month, lines")
            << "001" << false << QStringList{"001", "002", "", ""} << "  " << true
            << QStringList{entries + entriesMonth, " AND R_LIN >= '001'", " AND R_LIN <= '002'",
                           " AND R_TIP=0 AND R_VLR > 0"};
        QTest::newRow("paying only, day")
            << "001" << true << none << "" << true
            << QStringList{entries + " AND R_DAA='2024-03-03'", " AND R_TIP=0 AND R_VLR > 0"};
    }
    void passengers() {
        QFETCH(QString, company);
        QFETCH(bool, daily);
        QFETCH(QStringList, bounds);
        QFETCH(QString, section);
        QFETCH(bool, paying);
        QFETCH(QStringList, expected);
        // Filled by position: two line bounds, two vehicle bounds, section, paying. The first five
        // are texts, so a changed order would compile.
        const PassTransp::Filter filter{bounds[0], bounds[1], bounds[2], bounds[3], section, paying};
        // One row checks one form only: kDay for the day, kFirst to kLast for the month.
        QCOMPARE(daily ? PassTransp::dayStatement(company, kDay, filter)
                       : PassTransp::monthStatement(company, kFirst, kLast, filter),
                 expected);
    }

    void passengersControl_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("daily");
        QTest::addColumn<QStringList>("bounds");
        // Says whether the CONTROLE sum applies at all to the company and filter. Where it is
        // false the expected list is left empty.
        QTest::addColumn<bool>("subtracts");
        QTest::addColumn<QStringList>("expected");
        const QString head = "SELECT SUM(C_SEQ) FROM CONTROLE NOHOLDLOCK WHERE C_EMP='001'";
        // The control statement has the date in its first piece and each line bound after it,
        // written without blanks around the operators.
        QTest::newRow("001, month, lines") << "001" << false << QStringList{"001", "002", "", ""} << true
                                           << QStringList{head + " AND C_DAT>='2024-02-01' AND C_DAT<='2024-02-29'",
                                                          " AND C_LIN>='001'", " AND C_LIN<='002'"};
        // The first vehicle bound is a single blank, which counts as not given, so the control sum
        // still applies.
        QTest::newRow("001, day") << "001" << true << QStringList{"", "", " ", ""} << true
                                  << QStringList{head + " AND C_DAT='2024-03-03'"};
        // A single vehicle bound, here just the last, is enough to switch the control sum off,
        // even for company 001.
        QTest::newRow("001 with a vehicle bound")
            << "001" << false << QStringList{"", "", "", "000102"} << false << QStringList();
        // The filter is as empty as it can be, so it is the company alone that gives false.
        QTest::newRow("another company") << "002" << false << QStringList{"", "", "", ""} << false << QStringList();
    }
    void passengersControl() {
        QFETCH(QString, company);
        QFETCH(bool, daily);
        QFETCH(QStringList, bounds);
        QFETCH(bool, subtracts);
        QFETCH(QStringList, expected);
        const PassTransp::Filter filter{bounds[0], bounds[1], bounds[2], bounds[3], {}, false};
        QCOMPARE(PassTransp::subtractsControl(company, filter), subtracts);
        // The statement is compared only when the control sum applies. In the other rows the
        // decision above is the whole test and the expected list is not looked at.
        if (subtracts)
            QCOMPARE(daily ? PassTransp::dayControlStatement(company, kDay, filter)
                           : PassTransp::monthControlStatement(company, kFirst, kLast, filter),
                     expected);
    }

    void tripSheetsOfTheDay_data() {
        QTest::addColumn<QStringList>("bounds");
        QTest::addColumn<QStringList>("passengers");
        QTest::addColumn<QStringList>("trips");
        // Both indicators read the same trip sheets for the day, so their details start with the
        // same text and differ only in the bounds they add.
        const QString head = "Select * from RECTROCA NOHOLDLOCK WHERE T_EMP='001' AND T_DAT='2024-03-03'";
        QTest::newRow("no bounds") << QStringList{"", "", "", ""} << QStringList{head} << QStringList{head};
        // The passengers detail takes lines and vehicles, the trips detail the lines only.
        QTest::newRow("lines and vehicles") << QStringList{"010", "020", "000101", "000102"}
                                            << QStringList{head, " AND T_LIN >= '010'", " AND T_LIN <= '020'",
                                                           " AND T_CAR >= '000101'", " AND T_CAR <= '000102'"}
                                            << QStringList{head, " AND T_LIN >= '010'", " AND T_LIN <= '020'"};
        // With nothing but a vehicle bound, the trips detail is left with the head alone.
        QTest::newRow("up to a vehicle") << QStringList{"", "", "", "000102"}
                                         << QStringList{head, " AND T_CAR <= '000102'"} << QStringList{head};
    }
    void tripSheetsOfTheDay() {
        QFETCH(QStringList, bounds);
        QFETCH(QStringList, passengers);
        QFETCH(QStringList, trips);
        // Section and paying are both set on purpose: neither shows in the expected lists, so the
        // detail stays on the trip sheets even when the sums would come from RECRECEI.
        const PassTransp::Filter filter{bounds[0], bounds[1], bounds[2], bounds[3], QStringLiteral("01"), true};
        QCOMPARE(PassTransp::detailStatement(QStringLiteral("001"), kDay, filter), passengers);
        QCOMPARE(ViagRealiz::detailStatement(QStringLiteral("001"), kDay, {bounds[0], bounds[1]}), trips);
    }

    void passengersRangeTitles_data() {
        QTest::addColumn<QStringList>("bounds");
        QTest::addColumn<QStringList>("expected");
        // Both last bounds are given, but the first ones are empty or blank, and it is the first
        // bound that decides whether a title appears.
        QTest::newRow("none") << QStringList{"", "002", " ", "000102"} << QStringList();
        // A missing last bound still gives the line, which then ends after "ao " with its blank.
        QTest::newRow("both") << QStringList{"001", "002", "000101", ""}
                              << QStringList{"Da linha 001 a 002", "Do Veículo 000101 ao "};
    }
    void passengersRangeTitles() {
        QFETCH(QStringList, bounds);
        QFETCH(QStringList, expected);
        QCOMPARE(PassTransp::rangeTitles({bounds[0], bounds[1], bounds[2], bounds[3], {}, false}), expected);
    }

    // A month's passengers title says when only paying passengers count; a day's title names the weekday instead.
    void titleLines_data() {
        QTest::addColumn<bool>("trips");
        QTest::addColumn<bool>("daily");
        QTest::addColumn<bool>("paying");
        QTest::addColumn<QStringList>("expected");
        const QString passengers = "PASSAGEIROS TRANSPORTADOS NO PERÍODO DE ";
        const QString lines = "Da linha 001 a 002";
        // The weekday name comes ready in the third member of PeriodShown and is only put between
        // the brackets.
        const QString weekday = "Dia da Semana ( Segunda )";
        QTest::newRow("passengers, month")
            << false << false << false << QStringList{passengers + "02/2024 a 03/2024", lines};
        QTest::newRow("passengers, month, paying")
            << false << false << true << QStringList{passengers + "02/2024 a 03/2024 (somente pagantes)", lines};
        // Paying is set as in the row above, but the day form leaves the remark out and puts the
        // weekday on a line before the range.
        QTest::newRow("passengers, day, paying")
            << false << true << true << QStringList{passengers + "01/02/2024 a 29/02/2024", weekday, lines};
        QTest::newRow("trips, month") << true << false << false
                                      << QStringList{"VIAGENS REALIZADAS NO PERÍODO DE 02/2024 a 03/2024", lines};
        QTest::newRow("trips, day") << true << true << false
                                    << QStringList{"VIAGENS REALIZADAS NO PERÍODO DE 01/02/2024 a 29/02/2024", weekday,
                                                   lines};
    }
    void titleLines() {
        QFETCH(bool, trips);
        QFETCH(bool, daily);
        QFETCH(bool, paying);
        QFETCH(QStringList, expected);
        // The period texts are passed ready for display and do not go through the database format.
        // A month leaves the weekday empty.
        const PeriodShown period =
            daily ? PeriodShown{"01/02/2024", "29/02/2024", "Segunda"} : PeriodShown{"02/2024", "03/2024", {}};
        // The vehicle bounds stay empty, so the line range is the only range title expected for
        // passengers, the same as for trips.
        const PassTransp::Filter passengers{"001", "002", {}, {}, {}, paying};
        const ViagRealiz::Filter lines{"001", "002"};
        // Titles are taken from the nested Day and Month types, while the statements are called on
        // the indicator itself.
        if (trips)
            QCOMPARE(daily ? ViagRealiz::Day::titleLines(period, lines) : ViagRealiz::Month::titleLines(period, lines),
                     expected);
        else
            QCOMPARE(daily ? PassTransp::Day::titleLines(period, passengers)
                           : PassTransp::Month::titleLines(period, passengers),
                     expected);
    }

    void trips_data() {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QStringList>("expected");
        // Same table and conditions as the passengers' trip sheets, but the sum is over T_VIA
        // instead of T_PAS.
        const QString head = "Select SUM(T_VIA) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '001'";
        const QString month = head + " AND T_DAT>='2024-02-01' AND T_DAT<='2024-02-29'";
        const QString day = head + " AND T_DAT = '2024-03-03'";
        QTest::newRow("month") << false << ""
                               << "" << QStringList{month};
        QTest::newRow("month, lines") << false << "010"
                                      << "020" << QStringList{month, " AND T_LIN >= '010'", " AND T_LIN <= '020'"};
        QTest::newRow("day") << true << ""
                             << "" << QStringList{day};
        // The last line restricts the statement, yet the title check at the end of the test
        // expects no range line for this row because the first is empty.
        QTest::newRow("day, up to a line") << true << ""
                                           << "020" << QStringList{day, " AND T_LIN <= '020'"};
    }
    void trips() {
        QFETCH(bool, daily);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QStringList, expected);
        const ViagRealiz::Filter filter{line1, line2};
        QCOMPARE(daily ? ViagRealiz::dayStatement(QStringLiteral("001"), kDay, filter)
                       : ViagRealiz::monthStatement(QStringLiteral("001"), kFirst, kLast, filter),
                 expected);
        // The expected title is worked out from the row instead of having a column: with 010 and
        // 020 it is "Da linha 010 a 020", and with an empty first line the list is empty.
        QCOMPARE(ViagRealiz::rangeTitles(filter),
                 line1.isEmpty() ? QStringList() : QStringList{"Da linha " + line1 + " a " + line2});
    }

    void statisticsTrips_data() {
        using OperationalStatistics::Figure;
        using OperationalStatistics::LineType;
        QTest::addColumn<bool>("perLine");
        QTest::addColumn<bool>("consolidated");
        // The two enums travel as int, which a test column can hold without further declaration,
        // and are cast back in the test.
        QTest::addColumn<int>("lineType");
        QTest::addColumn<int>("figure");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("foot");
        // Consolidated leaves the company out of the columns, the conditions and the grouping, so
        // the date condition follows WHERE directly. The two blanks before the second AND and
        // those around >= belong to this form only; the three rows below are spaced differently.
        QTest::newRow("per day, consolidated, passengers")
            << false << true << int(LineType::All) << int(Figure::Passengers)
            << QStringList{"Select T_DAT,SUM(T_PAS) from RECTROCA NOHOLDLOCK ",
                           "WHERE T_DAT>='2024-02-01'",
                           "  AND T_DAT<='2024-02-29'",
                           " AND T_LIN >= '001'",
                           " AND T_CAR <= '000102'",
                           " GROUP BY T_DAT ORDER BY T_DAT"}
            << "(dias)";
        // For one company T_EMP is selected, filtered, grouped and ordered by. The km figure adds
        // two columns within the sum.
        QTest::newRow("per day, one company, km")
            << false << false << int(LineType::All) << int(Figure::Km)
            << QStringList{"Select T_EMP,T_DAT,SUM(T_KM+T_KMI) from RECTROCA NOHOLDLOCK ",
                           "WHERE T_EMP='001'",
                           " AND T_DAT>='2024-02-01'",
                           " AND T_DAT<='2024-02-29'",
                           " AND T_LIN>='001'",
                           " AND T_CAR <= '000102'",
                           " GROUP BY T_EMP,T_DAT ORDER BY T_EMP,T_DAT"}
            << "(dias)";
        // A line type brings in RECLINHA. It is joined on company as well as line code, since
        // companies may use the same code and the consolidated form doesn't filter by company. The
        // figure is a ratio, so the statement fetches both sums, passengers and km, and does no
        // division.
        QTest::newRow("per line, consolidated, intermunicipal, I.P.K.")
            << true << true << int(LineType::Intermunicipal) << int(Figure::PassengersPerKm)
            << QStringList{"Select T_LIN,SUM(T_PAS),SUM(T_KM+T_KMI) from RECTROCA,RECLINHA NOHOLDLOCK ",
                           "WHERE T_DAT>='2024-02-01'",
                           " AND T_DAT<='2024-02-29'",
                           " AND T_LIN>='001'",
                           " AND T_CAR <= '000102'",
                           " AND L_EMP=T_EMP",
                           " AND L_COD=T_LIN AND L_ORG>='Estado ('",
                           " GROUP BY T_LIN ORDER BY T_LIN"}
            << "(Linhas - Intermunicipais)";
        // Municipal uses < with the same text that intermunicipal compares with >=, so a line with
        // a value in L_ORG falls under exactly one of the two types. The second sum is now the
        // trips.
        QTest::newRow("per line, one company, municipal, I.P.V")
            << true << false << int(LineType::Municipal) << int(Figure::PassengersPerTrip)
            << QStringList{"Select T_EMP,T_LIN,SUM(T_PAS),SUM(T_VIA) from RECTROCA,RECLINHA NOHOLDLOCK ",
                           "WHERE T_EMP='001'",
                           " AND T_DAT>='2024-02-01'",
                           " AND T_DAT<='2024-02-29'",
                           " AND T_LIN>='001'",
                           " AND T_CAR <= '000102'",
                           " AND L_EMP=T_EMP",
                           " AND L_COD=T_LIN AND L_ORG<'Estado ('",
                           " GROUP BY T_EMP,T_LIN ORDER BY T_EMP,T_LIN"}
            << "(Linhas - Municipais)";
    }
    void statisticsTrips() {
        QFETCH(bool, perLine);
        QFETCH(bool, consolidated);
        QFETCH(int, lineType);
        QFETCH(int, figure);
        QFETCH(QStringList, expected);
        QFETCH(QString, foot);
        // Bounds and switches are the same for each row except the columns fetched above. vehicle1
        // is not assigned, and the expected lists accordingly have only an upper vehicle bound.
        OperationalStatistics::Selection s;
        s.perLine = perLine;
        s.consolidated = consolidated;
        s.company = QStringLiteral("001");
        s.line1 = QStringLiteral("001");
        s.line2 = QStringLiteral("  "); // a blank bound adds nothing
        s.vehicle2 = QStringLiteral("000102");
        s.lineType = static_cast<OperationalStatistics::LineType>(lineType);
        // The figure is an argument and not part of the selection, so one selection can serve
        // several figures.
        QCOMPARE(
            OperationalStatistics::tripStatement(s, kFirst, kLast, static_cast<OperationalStatistics::Figure>(figure)),
            expected);
        // The foot depends on the selection alone: "(dias)" per day, or the lines with their type
        // in the per-line rows.
        QCOMPARE(OperationalStatistics::foot(s), foot);
    }

    void statisticsPassengers_data() {
        QTest::addColumn<bool>("perLine");
        QTest::addColumn<bool>("consolidated");
        // The first date is kFirst in each row, so last = kFirst means one day and last = kLast
        // the whole month.
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QStringList>("control");
        QTest::addColumn<QStringList>("paying");
        // The company stays in the control statement in all four rows, consolidated or not,
        // whereas the paying statement drops it when consolidated.
        const QString control = "SELECT SUM(C_SEQ) FROM CONTROLE NOHOLDLOCK WHERE C_EMP='001'";
        const QString paying = "Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE";
        const QString lines[] = {" AND C_LIN>='001'", " AND C_LIN<='009'"};
        const QString payingOnly = " AND R_TIP=0 AND R_VLR > 0";
        // A single day is still written as a range in the control statement, but as an equality in
        // the paying one. The paying date has no AND here because, with the company left out, it
        // is the first condition after WHERE.
        QTest::newRow("per day, consolidated")
            << false << true << kFirst
            << QStringList{control + " AND C_DAT>='2024-02-01' AND C_DAT<='2024-02-01'", lines[0], lines[1]}
            << QStringList{paying, " R_DAA='2024-02-01'", " AND R_LIN >= '001'", " AND R_LIN <= '009'", payingOnly};
        // The company now comes first and is part of the opening piece, so the date that follows
        // needs its AND.
        QTest::newRow("per day, one company")
            << false << false << kFirst
            << QStringList{control + " AND C_DAT>='2024-02-01' AND C_DAT<='2024-02-01'", lines[0], lines[1]}
            << QStringList{paying + " R_EMP='001'", " AND R_DAA='2024-02-01'", " AND R_LIN >= '001'",
                           " AND R_LIN <= '009'", payingOnly};
        // Per line, the paying statement replaces the bounds with the line itself, 005. The
        // control statement adds 005 and keeps the bounds 001 to 009 as well, which changes
        // nothing as long as the line lies between them.
        QTest::newRow("per line, consolidated, over the period")
            << true << true << kLast
            << QStringList{control + " AND C_LIN='005' AND C_DAT>='2024-02-01' AND C_DAT<='2024-02-29'", lines[0],
                           lines[1]}
            << QStringList{paying + " R_LIN='005'", " AND R_DAA>='2024-02-01' AND R_DAA<='2024-02-29'", payingOnly};
        // With both dates equal the paying statement goes back to an equality, so it is the dates
        // and not the grouping that choose its form.
        QTest::newRow("per line, one company, one day")
            << true << false << kFirst
            << QStringList{control + " AND C_LIN='005' AND C_DAT>='2024-02-01' AND C_DAT<='2024-02-01'", lines[0],
                           lines[1]}
            << QStringList{paying + " R_EMP='001' AND R_LIN='005'", " AND R_DAA='2024-02-01'", payingOnly};
    }
    void statisticsPassengers() {
        QFETCH(bool, perLine);
        QFETCH(bool, consolidated);
        QFETCH(QDate, last);
        QFETCH(QStringList, control);
        QFETCH(QStringList, paying);
        OperationalStatistics::Selection s;
        s.perLine = perLine;
        s.consolidated = consolidated;
        s.company = QStringLiteral("001");
        s.line1 = QStringLiteral("001");
        s.line2 = QStringLiteral("009");
        s.vehicle1 = QStringLiteral("000101"); // the vehicle bounds do not restrict the passengers statements
        QCOMPARE(OperationalStatistics::controlStatement(s, QStringLiteral("005"), kFirst, last), control);
        QCOMPARE(OperationalStatistics::payingStatement(s, QStringLiteral("005"), kFirst, last), paying);
        // The vehicle bound missing from both statements does show in the titles, with an open end
        // after "ao ". Linha has a capital here, unlike in the passengers and trips titles.
        QCOMPARE(OperationalStatistics::rangeTitles(s), QStringList({"Da Linha 001 a 009", "Do Veículo 000101 ao "}));
    }
};

// Expands to a main function, so this source must be built as a program of its own, apart from
// other tests that do the same.
QTEST_GUILESS_MAIN(TestStatementsOperational)
#include "tst_statements_operational.moc"
