/*
 * Compares the SQL text, captions and title lines of the tyre indicators with literal
 * expectations, without opening a window or running a statement. Qt Test calls a slot ending in
 * _data to fill a table, then runs the slot of the same name once per row, where QFETCH takes the
 * columns by name. The statements come back as lists of text pieces and are compared element by
 * element, so a changed blank or a piece split elsewhere fails a test just as a wrong condition
 * does.
 */
#include "core/Generic.h"
#include "indicators/tyres/compra_pneus.h"
#include "indicators/tyres/media_km_marca.h"
#include "indicators/tyres/posi_cadas.h"
#include "indicators/tyres/refor_consert.h"

#include <QTest>

using namespace gi;

// The statements of the tyre indicators, composed from the company, the period and the filter alone. Dates are
// written in the database date format, set here apart from the display format so that a date in the wrong format
// shows; a company with a quote shows that every value is spliced quoted.
class TestStatementsTyres : public QObject {
    Q_OBJECT
private:
    // February of a leap year, so the period ends on the 29th. Both days are expected in the
    // conditions, with >= for the first and <= for the last.
    static inline const QDate kFirst{2024, 2, 1};
    static inline const QDate kLast{2024, 2, 29};

private slots:
    // Qt Test calls this before each test run, and for a data-driven test before each row. The
    // format is set after the reset, so the reset cannot undo it.
    void init() {
        Generic::resetGlobals();
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }

    // A month counts or sums one table; the list of the month reads that table's records whatever was summed.
    void retreadsAndRepairs_data() {
        // The rows below must stream their values in the order and with the types of these
        // columns.
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("retreads");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<QStringList>("month");
        QTest::addColumn<QStringList>("detail");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        // For the month statement these conditions are a list element of their own, while in the
        // list of records they are glued to the first element and the ORDER BY is the second.
        const QString retreadDays = " AND MR_DAT>='2024-02-01' AND MR_DAT<='2024-02-29'";
        const QString repairDays = " AND MC_DAT>='2024-02-01' AND MC_DAT<='2024-02-29'";
        const QStringList retreadList{"Select * FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= '001'" + retreadDays,
                                      " ORDER BY MR_EMP,MR_PNE,MR_DAT"};
        // The company 0'1 must arrive as '0''1': the quote inside the value is doubled, so it does
        // not end the SQL literal.
        const QStringList repairList{"Select * FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= '0''1'" + repairDays,
                                     " ORDER BY MC_EMP,MC_PNE,MC_DAT"};
        // The title follows from counting or summing alone and the caption from the table alone,
        // so the four rows cover each pairing of the two flags.
        const QString counted = "REFORMAS E CONSERTOS DE PNEUS (QUANTIDADES)";
        const QString summed = "REFORMAS E CONSERTOS DE PNEUS (VALORES)";
        QTest::newRow("retreads counted")
            << "001" << true << true
            << QStringList{"Select Count(*) AS VALOR FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= '001'", retreadDays}
            << retreadList << "Consulta de Reformas de Pneus" << counted;
        QTest::newRow("retreads summed")
            << "001" << true << false
            << QStringList{"Select Sum(MR_VAL) AS VALOR FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= '001'", retreadDays}
            << retreadList << "Consulta de Reformas de Pneus" << summed;
        QTest::newRow("repairs counted")
            << "0'1" << false << true
            << QStringList{"Select Count(*) AS VALOR FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= '0''1'", repairDays}
            << repairList << "Consulta de Consertos de Pneus" << counted;
        QTest::newRow("repairs summed")
            << "0'1" << false << false
            << QStringList{"Select Sum(MC_VAL) AS VALOR FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= '0''1'", repairDays}
            << repairList << "Consulta de Consertos de Pneus" << summed;
    }
    void retreadsAndRepairs() {
        QFETCH(QString, company);
        QFETCH(bool, retreads);
        QFETCH(bool, counts);
        QFETCH(QStringList, month);
        QFETCH(QStringList, detail);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        const auto table = retreads ? ReforConsert::Table::Retreads : ReforConsert::Table::Repairs;
        // Only counts is named here; whatever else the filter holds keeps its default.
        const ReforConsert::Filter filter{.counts = counts};
        QCOMPARE(ReforConsert::monthStatement(company, kFirst, kLast, table, filter), month);
        QCOMPARE(ReforConsert::detailStatement(company, kFirst, kLast, table), detail);
        QCOMPARE(ReforConsert::detailCaption(table), caption);
        QCOMPARE(ReforConsert::titleLines("02/2024", "03/2024", filter),
                 QStringList({title, "No período de 02/2024 a 03/2024"}));
    }

    // The brands of the period, one brand's average and its list all join the retreads to their tyres.
    void averageKmPerBrand_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("brands");
        QTest::addColumn<QStringList>("average");
        QTest::addColumn<QStringList>("detail");
        QTest::addColumn<QStringList>("description");
        // In the statements for one brand the join is an element of its own; in the statement for
        // the brands it is part of the single element, between the period and the ORDER BY.
        const QString join = " AND P_EM=MR_EMP AND P_NF=MR_PNE";
        // The blank before the operators belongs to the expected text. The statement for the
        // brands writes MR_DAT>= without it, so its conditions are spelled out separately in each
        // row.
        const QString days = " AND MR_DAT >='2024-02-01' AND MR_DAT <='2024-02-29'";
        QTest::newRow("plain brand")
            << "001"
            << "MIC"
            << QStringList{"Select DISTINCT P_MA FROM PNEMOVRE,PNEPNEU NOHOLDLOCK WHERE MR_EMP='001'"
                           " AND MR_DAT>='2024-02-01' AND MR_DAT<='2024-02-29'" +
                           join + " ORDER BY P_MA"}
            << QStringList{"Select SUM(MR_RO),COUNT(*) FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= '001'" + days,
                           join, " AND P_MA ='MIC'"}
            << QStringList{"Select * FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= '001'" + days, join,
                           " AND P_MA ='MIC'"}
            << QStringList{"Select * from PNEMARCA NOHOLDLOCK WHERE M_CO='MIC'"};
        // Company and brand both carry a quote, so each literal is checked for doubling: 0'2
        // becomes '0''2' and O'B becomes 'O''B'. The statement for the brands takes no brand and
        // the description takes no company, so each of them shows only one of the two.
        QTest::newRow("brand and company with quotes")
            << "0'2"
            << "O'B"
            << QStringList{"Select DISTINCT P_MA FROM PNEMOVRE,PNEPNEU NOHOLDLOCK WHERE MR_EMP='0''2'"
                           " AND MR_DAT>='2024-02-01' AND MR_DAT<='2024-02-29'" +
                           join + " ORDER BY P_MA"}
            << QStringList{"Select SUM(MR_RO),COUNT(*) FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= '0''2'" + days,
                           join, " AND P_MA ='O''B'"}
            << QStringList{"Select * FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= '0''2'" + days, join,
                           " AND P_MA ='O''B'"}
            << QStringList{"Select * from PNEMARCA NOHOLDLOCK WHERE M_CO='O''B'"};
    }
    void averageKmPerBrand() {
        QFETCH(QString, company);
        QFETCH(QString, brand);
        QFETCH(QStringList, brands);
        QFETCH(QStringList, average);
        QFETCH(QStringList, detail);
        QFETCH(QStringList, description);
        QCOMPARE(MediaKmMarca::brandsStatement(company, kFirst, kLast), brands);
        QCOMPARE(MediaKmMarca::brandStatement(company, kFirst, kLast, brand), average);
        QCOMPARE(MediaKmMarca::detailStatement(company, kFirst, kLast, brand), detail);
        QCOMPARE(MediaKmMarca::descriptionStatement(brand), description);
    }

    // A tyre counts in the month of its purchase date, the last day included.
    void purchases() {
        // Both purchase statements are a single element with the same period. They differ in the
        // blank after P_EM = and in the ORDER BY, which only the list has.
        QCOMPARE(CompraPneus::monthStatement("001", kFirst, kLast),
                 QStringList{"Select COUNT(*) FROM PNEPNEU NOHOLDLOCK WHERE P_EM = '001'"
                             " AND P_DA >='2024-02-01' AND P_DA <='2024-02-29'"});
        QCOMPARE(CompraPneus::detailStatement("001", kFirst, kLast),
                 QStringList{"Select * from PNEPNEU NOHOLDLOCK WHERE P_EM ='001'"
                             " AND P_DA >='2024-02-01' AND P_DA <='2024-02-29' ORDER BY P_EM,P_NF"});
        QCOMPARE(CompraPneus::titleLines("01/2024", "03/2024"),
                 QStringList({"COMPRA DE PNEUS", "No período de 01/2024 a 03/2024"}));
    }

    // Only the codes "0" to "4" have a label; the list of a condition reads its code as typed in the registry.
    void registryPosition_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("in stock") << "0"
                                  << "ESTOQUE";
        QTest::newRow("running") << "1"
                                 << "RODANDO";
        QTest::newRow("at the retreader") << "2"
                                          << "REFORMADOR";
        QTest::newRow("scrapped") << "3"
                                  << "SUCATA";
        QTest::newRow("sold") << "4"
                              << "VENDIDO";
        // One past the last label, the first code for which a lookup by position would run out of
        // the table.
        QTest::newRow("beyond the table") << "5"
                                          << "";
        // Codes are matched as text: read as a number, "01" would be 1 and give RODANDO.
        QTest::newRow("two digits") << "01"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void registryPosition() {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(PosiCadas::conditionLabel(code), label);
        // The code goes into the condition unchanged even when it has no label, so "01" gives
        // P_CO='01' and is not shortened to '1'.
        QCOMPARE(PosiCadas::detailStatement("0'1", code),
                 QStringList({" Select * FROM PNEPNEU ", " WHERE P_EM = '0''1'", " AND P_CO='" + code + "'"}));
        // The brackets are part of the caption whether or not the code has a label.
        QCOMPARE(PosiCadas::detailCaption(code), "Consulta Posição do Cadastro de Pneus [" + label + "]");
        // One grouped statement counts every condition of the company at once, so it takes no
        // code.
        QCOMPARE(PosiCadas::countStatement("0'1"),
                 QStringList({"SELECT P_CO, COUNT(*) AS QUANTIDADE FROM PNEPNEU NOHOLDLOCK", " WHERE P_EM = '0''1'",
                              " GROUP BY P_CO ORDER BY P_CO"}));
    }
};

QTEST_GUILESS_MAIN(TestStatementsTyres)
#include "tst_statements_tyres.moc"
