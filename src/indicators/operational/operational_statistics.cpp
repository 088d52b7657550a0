/*
 * Builds the SQL for trip sheets and passengers and fills a grid in which up to five periods stand
 * side by side. gatherPeriod runs one grouped trip statement per period, finds a grid row for each
 * result row and works out the figure, asking a second query when passengers are counted. The trip
 * sheets decide which days or lines appear: passengers of a day or line without a sheet are not
 * read. A new build needs a reset grid, then its periods, and for a per-line chart completeLines
 * last.
 */
#include "operational_statistics.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/formats.h"
#include "indicators/operational/pass_transp.h"
#include "indicators/operational/trip_sheets.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace OperationalStatistics {

namespace {

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

bool countsPassengers(Figure figure) {
    return figure == Figure::Passengers || figure == Figure::PassengersPerKm || figure == Figure::PassengersPerTrip;
}

// gatherPeriod reads these sums by position after the key column, so a ratio must name its
// dividend first and its divisor second.
QString sumColumns(Figure figure) {
    switch (figure) {
    case Figure::Passengers:
        return QStringLiteral(",SUM(T_PAS)");
    case Figure::Km:
        return QStringLiteral(",SUM(T_KM+T_KMI)");
    case Figure::Trips:
        return QStringLiteral(",SUM(T_VIA)");
    case Figure::PassengersPerKm:
        return QStringLiteral(",SUM(T_PAS),SUM(T_KM+T_KMI)");
    case Figure::PassengersPerTrip:
        return QStringLiteral(",SUM(T_PAS),SUM(T_VIA)");
    }
    return {};
}

// Passengers of company "001" already counted elsewhere; only without a vehicle range, and 0 when the control
// table cannot be read.
qint64 controlPassengers(Query& query, const Selection& selection, const QString& line, const QDate& first,
                         const QDate& last) {
    // The control statement has no vehicle condition, so its count could not be matched to a
    // vehicle range.
    if (selection.company != u"001" || !blank(selection.vehicle1) || !blank(selection.vehicle2))
        return 0;
    return PassTransp::controlCount(query, controlStatement(selection, line, first, last));
}

// A day's passengers of the chosen type of lines only: each row joined to its own company's line (line codes repeat
// across companies), as the trip statement joins the sheets. Nothing for every line.
QString typedTable(const Selection& s, const QString& table) {
    return s.lineType == LineType::All ? table + QStringLiteral(" NOHOLDLOCK")
                                       : table + QStringLiteral(",RECLINHA NOHOLDLOCK");
}
// A text comparison on L_ORG tells the type: from "Estado (" upward is intermunicipal, below it
// municipal. typedTable must add RECLINHA under the same test, or the L_ columns have no table.
QStringList lineTypeJoin(const Selection& s, const QString& companyColumn, const QString& lineColumn) {
    if (s.lineType == LineType::All)
        return {};
    return {QStringLiteral(" AND L_EMP=") + companyColumn + QStringLiteral(" AND L_COD=") + lineColumn +
            (s.lineType == LineType::Intermunicipal ? QStringLiteral(" AND L_ORG>=") : QStringLiteral(" AND L_ORG<")) +
            quoted(QStringLiteral("Estado ("))};
}

} // namespace

// The texts stand in the order of Figure, so a list index and the enum value name the same figure;
// change both together.
QStringList figureTexts() {
    return {QStringLiteral("Passageiros Transportados"), QStringLiteral("Km Percorrido"),
            QStringLiteral("Viagens Realizadas"), QStringLiteral("I.P.K."), QStringLiteral("I.P.V")};
}

void Grid::reset() {
    m_rows = {freshRow()};
}

// Value columns 1, 3, 5, 7 and 9 get "0"; label columns 0, 2, 4, 6 and 8 stay empty, which is how
// rowFor recognises a free place.
Grid::Row Grid::freshRow() const {
    Row row;
    for (int period = 1; period <= kPeriods; ++period)
        row[labelColumn(period) + 1] = QStringLiteral("0");
    return row;
}

// Days are matched by position: the first day of period 2 finds column 2 of row 0 empty and lands
// beside the first day of period 1. Lines are matched by code in column 0, whatever the period.
// Places are taken from the top down, so the first empty label ends the search. The caller must
// write the label before asking for the next key, or it gets the same row again.
int Grid::rowFor(int period, const QString& key, bool perLine) {
    const int column = perLine ? 0 : labelColumn(period);
    for (int r = 0; r < m_rows.size(); ++r) {
        const QString& text = m_rows.at(r).at(column);
        if (text.isEmpty() || text == key)
            return r;
    }
    m_rows.append(freshRow());
    return static_cast<int>(m_rows.size()) - 1;
}

void Grid::completeLines(const std::array<bool, kPeriods>& filled) {
    for (Row& row : m_rows) {
        if (row[0].isEmpty())
            continue;
        // Starts at 2 because column 0 is both the line code and the label of period 1. The value
        // beside a new label is still the "0" from freshRow. Periods count from 1, `filled` from
        // 0.
        for (int period = 2; period <= kPeriods; ++period)
            if (filled[period - 1] && row[labelColumn(period)].isEmpty())
                row[labelColumn(period)] = row[0];
    }
}

QStringList rangeTitles(const Selection& s) {
    QStringList lines;
    // One filled bound is enough, and the other prints as it stands: line1 "010" without line2
    // gives "Da Linha 010 a ".
    if (!blank(s.line1) || !blank(s.line2))
        lines << QStringLiteral("Da Linha ") + s.line1 + QStringLiteral(" a ") + s.line2;
    if (!blank(s.vehicle1) || !blank(s.vehicle2))
        lines << QStringLiteral("Do Veículo ") + s.vehicle1 + QStringLiteral(" ao ") + s.vehicle2;
    return lines;
}

QString foot(const Selection& s) {
    if (!s.perLine)
        return QStringLiteral("(dias)");
    switch (s.lineType) {
    case LineType::Intermunicipal:
        return QStringLiteral("(Linhas - Intermunicipais)");
    case LineType::Municipal:
        return QStringLiteral("(Linhas - Municipais)");
    default:
        return QStringLiteral("(Linhas)");
    }
}

// Consolidated drops the company from columns, condition and grouping, so sheets of different
// companies add up under one day or line. This moves the fields: the key is field 0 and the sums
// start at 1; otherwise T_EMP is field 0, the key 1 and the sums start at 2. The keyField of
// gatherPeriod depends on this layout.
QStringList tripStatement(const Selection& s, const QDate& first, const QDate& last, Figure figure) {
    QStringList sql;
    const bool perDayConsolidated = !s.perLine && s.consolidated;
    QString head = s.perLine ? QStringLiteral("Select T_LIN") : QStringLiteral("Select T_DAT");
    if (!s.consolidated)
        head = s.perLine ? QStringLiteral("Select T_EMP,T_LIN") : QStringLiteral("Select T_EMP,T_DAT");
    sql << head + sumColumns(figure) +
               (s.lineType == LineType::All ? QStringLiteral(" from RECTROCA NOHOLDLOCK ")
                                            : QStringLiteral(" from RECTROCA,RECLINHA NOHOLDLOCK "));
    if (s.consolidated) {
        sql << QStringLiteral("WHERE T_DAT>=") + sqlDate(first)
            << (perDayConsolidated ? QStringLiteral("  AND T_DAT<=") : QStringLiteral(" AND T_DAT<=")) + sqlDate(last);
    } else {
        sql << QStringLiteral("WHERE T_EMP=") + quoted(s.company) << QStringLiteral(" AND T_DAT>=") + sqlDate(first)
            << QStringLiteral(" AND T_DAT<=") + sqlDate(last);
    }
    if (!blank(s.line1))
        sql << (perDayConsolidated ? QStringLiteral(" AND T_LIN >= ") : QStringLiteral(" AND T_LIN>=")) +
                   quoted(s.line1);
    if (!blank(s.line2))
        sql << (perDayConsolidated ? QStringLiteral(" AND T_LIN <= ") : QStringLiteral(" AND T_LIN<=")) +
                   quoted(s.line2);
    if (!blank(s.vehicle1))
        sql << QStringLiteral(" AND T_CAR >= ") + quoted(s.vehicle1);
    if (!blank(s.vehicle2))
        sql << QStringLiteral(" AND T_CAR <= ") + quoted(s.vehicle2);
    if (s.lineType != LineType::All) // line codes repeat across companies: a sheet is of its own company's line
        sql << QStringLiteral(" AND L_EMP=T_EMP");
    if (s.lineType == LineType::Intermunicipal)
        sql << QStringLiteral(" AND L_COD=T_LIN AND L_ORG>=") + quoted(QStringLiteral("Estado ("));
    else if (s.lineType == LineType::Municipal)
        sql << QStringLiteral(" AND L_COD=T_LIN AND L_ORG<") + quoted(QStringLiteral("Estado ("));
    // Grouping gives a key one row per period, and the date order makes the day positions run
    // forward in time.
    if (s.perLine)
        sql << (s.consolidated ? QStringLiteral(" GROUP BY T_LIN ORDER BY T_LIN")
                               : QStringLiteral(" GROUP BY T_EMP,T_LIN ORDER BY T_EMP,T_LIN"));
    else
        sql << (s.consolidated ? QStringLiteral(" GROUP BY T_DAT ORDER BY T_DAT")
                               : QStringLiteral(" GROUP BY T_EMP,T_DAT ORDER BY T_EMP,T_DAT"));
    return sql;
}

// Per day, `first` serves as both date bounds, and `line`, where gatherPeriod passes the day's
// text, is ignored. Per line, the code is matched exactly and the dates span the period.
QStringList controlStatement(const Selection& s, const QString& line, const QDate& first, const QDate& last) {
    QStringList sql;
    if (s.perLine)
        sql << QStringLiteral("SELECT SUM(C_SEQ) FROM CONTROLE NOHOLDLOCK WHERE C_EMP=") + quoted(s.company) +
                   QStringLiteral(" AND C_LIN=") + quoted(line) + QStringLiteral(" AND C_DAT>=") + sqlDate(first) +
                   QStringLiteral(" AND C_DAT<=") + sqlDate(last);
    else
        sql << QStringLiteral("SELECT SUM(C_SEQ) FROM ") + typedTable(s, QStringLiteral("CONTROLE")) +
                   QStringLiteral(" WHERE C_EMP=") + quoted(s.company) + QStringLiteral(" AND C_DAT>=") +
                   sqlDate(first) + QStringLiteral(" AND C_DAT<=") + sqlDate(first);
    if (!s.line1.isEmpty())
        sql << QStringLiteral(" AND C_LIN>=") + quoted(s.line1);
    if (!s.line2.isEmpty())
        sql << QStringLiteral(" AND C_LIN<=") + quoted(s.line2);
    if (!s.perLine) // a line of the period is already of the chosen type
        sql << lineTypeJoin(s, QStringLiteral("C_EMP"), QStringLiteral("C_LIN"));
    return sql;
}

QStringList payingStatement(const Selection& s, const QString& line, const QDate& first, const QDate& last) {
    QStringList sql;
    if (s.perLine) {
        sql << (s.consolidated
                    ? QStringLiteral("Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_LIN=") + quoted(line)
                    : QStringLiteral("Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP=") + quoted(s.company) +
                          QStringLiteral(" AND R_LIN=") + quoted(line));
        // A period of one day is written as an equality; a longer one includes both ends.
        sql << (first == last
                    ? QStringLiteral(" AND R_DAA=") + sqlDate(first)
                    : QStringLiteral(" AND R_DAA>=") + sqlDate(first) + QStringLiteral(" AND R_DAA<=") + sqlDate(last));
    } else {
        const QString head = QStringLiteral("Select SUM(R_QTD) from ") + typedTable(s, QStringLiteral("RECRECEI"));
        // Without a company condition the date comes straight after WHERE, so it must not start
        // with AND.
        if (s.consolidated)
            sql << head + QStringLiteral(" WHERE") << QStringLiteral(" R_DAA=") + sqlDate(first);
        else
            sql << head + QStringLiteral(" WHERE R_EMP=") + quoted(s.company)
                << QStringLiteral(" AND R_DAA=") + sqlDate(first);
        if (!s.line1.isEmpty())
            sql << QStringLiteral(" AND R_LIN >= ") + quoted(s.line1);
        if (!s.line2.isEmpty())
            sql << QStringLiteral(" AND R_LIN <= ") + quoted(s.line2);
        sql << lineTypeJoin(s, QStringLiteral("R_EMP"), QStringLiteral("R_LIN"));
    }
    sql << QStringLiteral(" AND R_TIP=0 AND R_VLR > 0");
    return sql;
}

// The two queries must be separate objects: passengerQuery is opened anew while tripQuery is still
// being walked.
void gatherPeriod(Query& tripQuery, Query& passengerQuery, const Selection& s, int period, const QDate& first,
                  const QDate& last, Figure figure, Grid& grid) {
    tripQuery.Open(tripStatement(s, first, last, figure));
    const int keyField = s.consolidated ? 0 : 1;
    const int labelColumn = Grid::labelColumn(period);
    for (; !tripQuery.Eof(); tripQuery.Next()) {
        const QString key = tripQuery.Fields(keyField).AsString();
        const int row = grid.rowFor(period, key, s.perLine);
        // Needed from period 2 on, where labelColumn is no longer 0: without the code in column 0,
        // rowFor could not find the line again.
        if (s.perLine)
            grid.set(row, 0, key);
        grid.set(row, labelColumn, key);

        QString value;
        if (!countsPassengers(figure)) {
            value = formatNumber(tripQuery.Fields(keyField + 1).AsFloat(), QStringLiteral("#0.00"));
        } else {
            // the paying and control passengers of that day, or of that line over the whole period
            const QDate from = s.perLine ? first : tripQuery.Fields(keyField).asDate();
            const QDate to = s.perLine ? last : from;
            const qint64 control = controlPassengers(passengerQuery, s, key, from, to);
            const qint64 counted = s.payingOnly
                                       ? passengerQuery.FirstField(payingStatement(s, key, from, to)).AsInteger()
                                       : tripQuery.Fields(keyField + 1).AsInteger();
            // Control passengers come off whichever count applies, the paying one or the trip
            // sheets' own: 900 counted with 100 control leaves 800.
            const qint64 passengers = counted - control;
            if (figure == Figure::Passengers)
                value = QString::number(passengers);
            else {
                // A ratio needs at least one passenger and a positive divisor, or it reads "0", so
                // nothing is divided by zero. For example, 800 passengers over 400 km give 2.
                const double secondSum = tripQuery.Fields(keyField + 2).AsFloat();
                value = passengers < 1 || secondSum <= 0
                            ? QStringLiteral("0")
                            : formatNumber(static_cast<double>(passengers) / secondSum, QStringLiteral("#0.00"));
            }
        }
        grid.set(row, labelColumn + 1, value);
    }
    tripQuery.Close();
}

} // namespace OperationalStatistics
