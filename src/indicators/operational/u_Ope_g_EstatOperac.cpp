/*
 * Runs a chart that compares periods: leaving a date field checks the periods, derives their last
 * days and enables the build button. A build gathers each compared period into m_Lanca, writes
 * that grid to a file in m_folder and reads the file back to add the points. All four kinds of
 * series receive the points, so tipo1Click changes the chart type by switching series on and off,
 * without a new query. Series are found by position, so the creation order in the constructor and
 * seriesIndex must agree. Periods count from 1 in calls and from 0 in the arrays.
 */
#include "u_Ope_g_EstatOperac.h"

#include "core/Generic.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/session.h"
#include "indicators/operational/statistics_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace gi;

using namespace OperationalStatistics;

namespace {

// Colour of each period's series.
constexpr WinColor kPeriodColours[kPeriods] = {10708548, 8421631, 8454016, 8421504, 8388736};
// The position of a kind is also the number of its chart-type button and of its block of five
// series, so reordering this list changes all three together.
constexpr SeriesKind kKinds[4] = {SeriesKind::Line, SeriesKind::Bar, SeriesKind::HorizBar, SeriesKind::Area};
// Monday comes first because QDate::dayOfWeek gives 1 for Monday; the lookup subtracts 1.
const char* const kWeekdays[7] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"};

// An untouched date mask trims down to its two slashes with the blanks between them. A partly
// typed date therefore counts as filled; whether it is a real day shows only when it is parsed.
bool filled(const TDataEdit* field) {
    return field->Text().trimmed() != u"/  /";
}

// Text that does not parse gives an invalid QDate rather than an error, so a caller that needs a
// real day has to test isValid().
QDate dateOf(const QString& text) {
    return parseDate(text.trimmed(), Generic::displayDateFormat()).value_or(QDate());
}

int kindIndex(SeriesKind kind) {
    for (int t = 0; t < 4; ++t)
        if (kKinds[t] == kind)
            return t;
    // A kind outside kKinds would make seriesIndex negative; the calls in this window pass kinds
    // taken from kKinds.
    return -1;
}

} // namespace

TOpe_g_EstatOperac::TOpe_g_EstatOperac(QWidget* owner)
    : TChartWindow(owner, {}), m_folder(QDir::tempPath() + QStringLiteral("/gestao-indicadores-XXXXXX")) {
    setObjectName(QStringLiteral("Ope_g_EstatOperac"));
    setWindowTitle(QStringLiteral("Estatísticas Operacionais"));
    inputGrid()->parentWidget()->setFixedHeight(172);
    metasButton()->setEnabled(false); // no goals

    for (int period = 1; period <= kPeriods; ++period)
        addPeriodRow(period);
    m_lines = TripSheets::addLineRange(this, QStringLiteral("lin1"), QStringLiteral("lin2"), 1, 1, QStringLiteral("C1"),
                                       QStringLiteral("C2"));
    // line codes of any characters here
    m_lines.first->setTag(1);
    m_lines.last->setTag(1);
    m_vehicles = TripSheets::addVehicleRange(this, 2, 1, QStringLiteral("O1"), QStringLiteral("O2"));
    m_agr_a = addField<QComboBox>(QStringLiteral("agr_a"), QStringLiteral("Agrupa:"), 3, 1, 100);
    m_agr_a->addItems({QStringLiteral("Por Data"), QStringLiteral("Por Linha")});
    m_lin_a = addField<QComboBox>(QStringLiteral("lin_a"), QStringLiteral("Tipo Linhas:"), 3, 2, 110);
    m_lin_a->addItems({QStringLiteral("Intermunicipal"), QStringLiteral("Municipal"), QStringLiteral("Todas")});
    m_consolidar = addCheckBox(QStringLiteral("consolidar"), QStringLiteral("Consolidar Empresas"), 4, 1);
    m_pagantes = addCheckBox(QStringLiteral("pagantes"), QStringLiteral("Somente Pagantes"), 4, 2);
    m_detalhes = addCheckBox(QStringLiteral("detalhes"), QStringLiteral("Mostrar Legenda"), 5, 1);
    // the check boxes stand under a label and its field, so that the period rows keep their width
    for (QCheckBox* box : {m_consolidar, m_pagantes, m_detalhes}) {
        // The position has to be read while the box is still in the grid, since removing it loses
        // its cell. The box then goes back on the same row, one column to the left and two columns
        // wide.
        const int index = inputGrid()->indexOf(box);
        int row = 0, column = 0, rows = 0, columns = 0;
        inputGrid()->getItemPosition(index, &row, &column, &rows, &columns);
        inputGrid()->removeWidget(box);
        inputGrid()->addWidget(box, row, column - 1, 1, 2);
    }
    connect(m_detalhes, &QCheckBox::clicked, this, guardedSlot(this, &TOpe_g_EstatOperac::detalhesClick));

    Chart& chart = chartView()->chart();
    // Existing series are dropped first so that the ones added below start at position 0, as
    // seriesIndex assumes.
    chart.removeAllSeries();
    for (int t = 0; t < 4; ++t) {
        // Kind outside, period inside: positions 0 to 4 are the lines of periods 1 to 5, 5 to 9
        // the bars, and so on. Swapping the loops would break seriesIndex and the legend lookup.
        for (int period = 1; period <= kPeriods; ++period) {
            // periods 1 to 4 own four consecutive names each; period 5 the fifth of every five
            const int number = period < kPeriods ? 5 * (period - 1) + t + 1 : 5 * (t + 1);
            Series& series = chart.addSeries(kKinds[t], {}, QStringLiteral("Series%1").arg(number));
            series.setSeriesColor(kPeriodColours[period - 1]);
            // Nothing shows until tipo1Click activates the series of the chosen type and the
            // compared periods.
            series.setActive(false);
        }
    }
    chart.setLegendStyle(LegendStyle::Series);
    chart.setOnGetLegendText(
        [this](LegendStyle style, int index, QString& text) { Chart1GetLegendText(style, index, text); });
}

// Builds one input row and files its widgets under period - 1. The object names follow the period:
// d1 and d2 for the first, then d1a and d2a for the second up to d1d and d2d for the fifth.
void TOpe_g_EstatOperac::addPeriodRow(int period) {
    QWidget* box = inputGrid()->parentWidget();
    auto* cell = new QWidget(box);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Period 2 gives 'a' + 0, period 5 gives 'a' + 3 = 'd'.
    const QString suffix = period == 1 ? QString() : QString(QChar(u'a' + period - 2));
    auto* first = new TDataEdit(cell);
    first->setObjectName(QStringLiteral("d1") + suffix);
    auto* last = new TDataEdit(cell);
    last->setObjectName(period == 1 ? QStringLiteral("d2") : QStringLiteral("d2") + suffix);
    auto* figure = new QComboBox(cell);
    figure->setObjectName(QStringLiteral("inf_a%1").arg(period));
    figure->addItems(figureTexts());
    // as wide as its longest figure ("Passageiros Transportados")
    figure->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // 158 is the floor; a wider size hint wins, so a longer figure text is not cut off.
    figure->setMinimumWidth(std::max(158, figure->sizeHint().width()));
    // a period's days stay empty when left empty
    first->setTag(1);
    last->setTag(1);
    if (period > 1) {
        // an optional period's last day follows from period 1
        last->setEnabled(false);
        last->setStyleSheet(QStringLiteral("TDataEdit { background: %1; }").arg(colorFromWin(13828095).name()));
    }
    // Both fields report to the same slot, which checks all periods again: a change to period 1
    // alters the length and weekday the others must follow.
    for (TDataEdit* field : {first, last}) {
        field->setFixedWidth(74);
        connect(field, &TEntryField::exited, this, guardedSlot(this, &TOpe_g_EstatOperac::d1Exit));
    }
    layout->addWidget(first);
    layout->addWidget(new QLabel(QStringLiteral("a"), cell));
    layout->addWidget(last);
    layout->addWidget(figure);
    layout->addStretch(1);
    // The array is sized by kPeriods, so raising that constant without adding texts here would
    // leave the new rows with empty captions.
    const QString captions[kPeriods] = {QStringLiteral("1º Período:"), QStringLiteral("2º Período:"),
                                        QStringLiteral("3º Período:"), QStringLiteral("4º Período:"),
                                        QStringLiteral("5º Período:")};
    auto* caption = new QLabel(captions[period - 1], box);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setBuddy(first);
    // The grid row equals the period number, which leaves row 0 free of period inputs.
    inputGrid()->addWidget(caption, period, 0);
    inputGrid()->addWidget(cell, period, 1);
    for (QWidget* input : std::initializer_list<QWidget*>{first, last, figure})
        wireInput(input);
    m_first[period - 1] = first;
    m_last[period - 1] = last;
    m_figure[period - 1] = figure;
}

// Puts the choices back to their starting values on every activation: the first figure for each
// period, grouping by date and all line types. The build button stays off until d1Exit accepts the
// dates.
void TOpe_g_EstatOperac::FormActivate() {
    TChartWindow::FormActivate();
    // m_query2 is this window's own query and gets its connection here; gatherPeriod is handed it
    // together with m_query1, so this must happen before a build.
    m_query2.setConnection(&Session::current()->db());
    for (QComboBox* figure : m_figure)
        figure->setCurrentIndex(0);
    m_agr_a->setCurrentIndex(0);
    // Entry 2 is "Todas", so no line type is preferred at the start.
    m_lin_a->setCurrentIndex(2);
    ClearChart();
    m_montar->setEnabled(false);
    m_first[0]->setFocus();
}

QWidget* TOpe_g_EstatOperac::firstPeriodField() const {
    return m_first[0];
}

// Clears the derived last days of periods 2 to 5 as well, although the user cannot edit those
// fields.
void TOpe_g_EstatOperac::clearPeriodFields() {
    for (int i = 0; i < kPeriods; ++i) {
        m_first[i]->setFieldText(TDataEdit::kEmpty);
        m_last[i]->setFieldText(TDataEdit::kEmpty);
    }
}

void TOpe_g_EstatOperac::FormCloseQuery() {
    TChartWindow::FormCloseQuery();
    // Disabled after the base class has done its part, so the next build has to pass through
    // d1Exit again.
    m_montar->setEnabled(false);
}

// Period 1 needs both days typed. For the others the first day decides alone, because d1Exit
// derives the last one.
bool TOpe_g_EstatOperac::compared(int period) const {
    return period == 1 ? filled(m_first[0]) && filled(m_last[0]) : filled(m_first[period - 1]);
}

QDate TOpe_g_EstatOperac::firstDay(int period) const {
    return dateOf(m_first[period - 1]->Text());
}

QDate TOpe_g_EstatOperac::lastDay(int period) const {
    return dateOf(m_last[period - 1]->Text());
}

// Disables the build button first and enables it again only at the end, so each early return
// leaves building blocked. Without both days of period 1 there is no length to copy, and the other
// periods are not examined.
void TOpe_g_EstatOperac::d1Exit() {
    m_montar->setEnabled(false);
    if (!filled(m_first[0]) || !filled(m_last[0]))
        return;
    const QDate d1 = firstDay(1);
    // The distance between the two days, one less than the number of days covered: from the 1st to
    // the 7th it is 6.
    const qint64 span = d1.daysTo(lastDay(1));
    for (int period = 2; period <= kPeriods; ++period) {
        TDataEdit* first = m_first[period - 1];
        if (!filled(first))
            continue;
        // Emptied before the weekday check, so that a rejected period does not keep a last day
        // derived from an earlier entry.
        m_last[period - 1]->setFieldText(TDataEdit::kEmpty);
        const QDate day = firstDay(period);
        // The periods are drawn side by side, point by point, so they must start on the same
        // weekday for the days to match. A first day that does not parse has weekday 0 and is
        // rejected too when period 1 starts on a valid day.
        if (day.dayOfWeek() != d1.dayOfWeek()) {
            Messages::show(QStringLiteral("Informe uma data que pertença ao mesmo dia da semana"));
            FieldExit::rejected(first);
            // Stops at the first mismatch; later periods are checked on a later exit, once this
            // one is corrected.
            return;
        }
        // With a span of 6, a period starting on the 8th ends on the 14th, as long as period 1.
        m_last[period - 1]->setFieldText(formatDate(day.addDays(span), Generic::displayDateFormat()));
    }
    m_montar->setEnabled(true);
}

bool TOpe_g_EstatOperac::perLine() const {
    return m_agr_a->currentIndex() == 1;
}

// Takes a snapshot of the inputs, so one build uses the same choices for its queries, its headings
// and its footer.
Selection TOpe_g_EstatOperac::selection() const {
    Selection s;
    s.perLine = perLine();
    s.consolidated = m_consolidar->isChecked();
    s.company = Generic::companyCode;
    s.line1 = m_lines.first->text();
    s.line2 = m_lines.last->text();
    s.vehicle1 = m_vehicles.first->text();
    s.vehicle2 = m_vehicles.last->text();
    // The list index is cast directly, so the items of lin_a must stay in the order of LineType. A
    // list with no current entry reports -1, which becomes 0.
    s.lineType = static_cast<LineType>(std::max(0, m_lin_a->currentIndex()));
    s.payingOnly = m_pagantes->isChecked();
    return s;
}

// The first five characters of each field are the day and month; the year is left out to keep
// titles and legend entries short.
QString TOpe_g_EstatOperac::periodText(int period) const {
    return QStringLiteral("(") + m_first[period - 1]->Text().left(5) + QStringLiteral(" a ") +
           m_last[period - 1]->Text().left(5) + QStringLiteral(")");
}

// Period 1 is named without a test, the others only when compared, all in one line; the titles of
// the chosen ranges follow.
QStringList TOpe_g_EstatOperac::titleLines() const {
    QString periods = periodText(1);
    for (int period = 2; period <= kPeriods; ++period)
        if (compared(period))
            periods += u' ' + periodText(period);
    return QStringList{QStringLiteral("ESTATÍSTICA NO PERIODO DE ") + periods} + rangeTitles(selection());
}

// The folder is a QTemporaryDir and by default is deleted together with the window, so the path
// must not be kept beyond it.
QString TOpe_g_EstatOperac::statisticsFilePath() const {
    return m_folder.filePath(StatisticsFile::fileName());
}

// Clears the chart and the grid before gathering, so nothing of an earlier build mixes in. The
// order matters afterwards: gather the periods, complete the lines, write the file, then draw from
// it.
void TOpe_g_EstatOperac::montarClick() {
    ClearChart();
    m_Lanca.reset();
    const Selection s = selection();
    // Records which periods took part, for completing the lines and for writing the file; element
    // 0 stands for period 1.
    std::array<bool, kPeriods> periods{};
    for (int period = 1; period <= kPeriods; ++period) {
        periods[period - 1] = compared(period);
        if (periods[period - 1])
            gatherPeriod(m_query1, m_query2, s, period, firstDay(period), lastDay(period),
                         static_cast<Figure>(m_figure[period - 1]->currentIndex()), m_Lanca);
    }
    if (s.perLine) {
        m_Lanca.completeLines(periods);
        // every line with a bar per period is unreadable in depth: the chart opens flat (the button turns it back)
        if (std::count(periods.begin(), periods.end(), true) > 1)
            v3dButton()->setChecked(false);
    }
    if (recordingPass())
        return; // the statistics file is written from the answered pass only

    StatisticsFile::Content content;
    content.title << companyName().trimmed() + (s.consolidated ? QStringLiteral(" (CONSOLIDADO)") : QString())
                  << titleLines();
    content.foot << foot(s);
    content.rows = m_Lanca.rows();
    QString error;
    // The folder is tested before the path is used, because creating a temporary directory can
    // fail. Either failure ends the build with a message and leaves the chart cleared.
    if (!m_folder.isValid())
        error = m_folder.errorString();
    else if (!StatisticsFile::write(statisticsFilePath(), content, periods, &error))
        error = statisticsFilePath() + QStringLiteral(": ") + error;
    if (!error.isEmpty()) {
        Messages::error(QStringLiteral("Não foi possível gravar o arquivo de estatísticas ") + error);
        return;
    }
    drawFrom(statisticsFilePath());
}

// By line, the label is the first three characters of the line. By date, it joins the day numbers
// of the periods and puts the weekday after a carriage return: days 05 and 12 give "05-12".
QString TOpe_g_EstatOperac::pointLabelOf(const Grid::Row& row) const {
    if (perLine())
        return row[0].left(3).trimmed();
    QString label = row[0].left(2);
    for (int period = 2; period <= kPeriods; ++period) {
        // A period with no day in this row has a blank label cell and adds nothing, not even a
        // dash.
        const QString& other = row[Grid::labelColumn(period)];
        if (!other.trimmed().isEmpty())
            label += u'-' + other.left(2);
    }
    // The weekday of the first period's day stands for all of them, since d1Exit lets only periods
    // starting on the same weekday through. A cell that is no valid date gets an empty second
    // line.
    const QDate day = dateOf(row[0]);
    return label + QChar(13) + (day.isValid() ? QString::fromLatin1(kWeekdays[day.dayOfWeek() - 1]) : QString());
}

// Reads the whole file before touching titles or points, so a failed read leaves an empty chart
// and not a partial one.
void TOpe_g_EstatOperac::drawFrom(const QString& path) {
    ClearChart();
    StatisticsFile::Content content;
    QString error;
    if (!StatisticsFile::read(path, content, &error)) {
        Messages::error(QStringLiteral("Não foi possível ler o arquivo de estatísticas ") + path +
                        QStringLiteral(": ") + error);
        return;
    }
    Chart& chart = chartView()->chart();
    // a ratio (passengers per km or per trip) beside counts is read on a second axis, on the right
    for (int period = 1; period <= kPeriods; ++period) {
        // The figure comes from the input row and not from the file; the axis is set on all four
        // kinds so that it holds after a change of chart type.
        const auto figure = static_cast<Figure>(m_figure[period - 1]->currentIndex());
        const bool ratio = figure == Figure::PassengersPerKm || figure == Figure::PassengersPerTrip;
        for (SeriesKind kind : kKinds)
            chart.series(seriesIndex(period, kind)).setSecondaryAxis(ratio);
    }
    for (const QString& line : content.title)
        chart.title().Add(line);
    for (const QString& line : content.foot)
        chart.foot().Add(line);
    for (const Grid::Row& row : content.rows) {
        const QString label = pointLabelOf(row);
        for (int period = 1; period <= kPeriods; ++period) {
            const int column = Grid::labelColumn(period);
            // An optional period without an entry in this row gets no point; a zero there would
            // look like a measured value. Period 1 always gets one.
            if (period > 1 && row[column].trimmed().isEmpty())
                continue;
            bool ok = false;
            // A cell that is not a number counts as 0. The detour through FixedPoint brings the
            // value to that type's precision before it is plotted.
            const double read = row[column + 1].trimmed().toDouble(&ok);
            const double value = FixedPoint::toDouble(FixedPoint::fromDouble(ok ? read : 0));
            for (SeriesKind kind : kKinds)
                chart.series(seriesIndex(period, kind)).Add(value, label, kPeriodColours[period - 1]);
        }
    }
    // The points are in place but the active flags still reflect the previous state; this call
    // shows the series for the current inputs.
    tipo1Click();
}

// Position in the creation order of the constructor: the bar of period 3 is 1 * 5 + 3 - 1 = 7.
int TOpe_g_EstatOperac::seriesIndex(int period, SeriesKind kind) {
    return kindIndex(kind) * kPeriods + period - 1;
}

void TOpe_g_EstatOperac::tipo1Click() {
    Chart& chart = chartView()->chart();
    for (int t = 0; t < 4; ++t) {
        for (int period = 1; period <= kPeriods; ++period) {
            Series& series = chart.series(seriesIndex(period, kKinds[t]));
            // Both conditions are needed: the button picks the kind, and a period that is not
            // compared stays hidden.
            series.setActive(chartTypeButton(t)->isChecked() && compared(period));
            series.setMarksVisible(legendaButton()->isChecked());
        }
    }
    // Button 3 belongs to the area kind, the only one drawn without the orthogonal view.
    chart.setOrthogonal(!chartTypeButton(3)->isChecked());
    chart.setView3D(v3dButton()->isChecked());
}

void TOpe_g_EstatOperac::detalhesClick() {
    chartView()->chart().setLegendVisible(m_detalhes->isChecked());
}

void TOpe_g_EstatOperac::Chart1GetLegendText(LegendStyle style, int index, QString& text) const {
    if (style != LegendStyle::Series)
        return;
    // the entry names the index-th series shown by its period's figure and the period, so that two periods of the
    // same figure tell apart
    const Chart& chart = chartView()->chart();
    // The index counts only active series, while i runs over all twenty. With the bars of periods
    // 1 and 3 active at positions 5 and 7, index 1 stops at i = 7.
    int shown = -1;
    for (int i = 0; i < chart.seriesCount(); ++i) {
        // The counter sits after the activity test so that an inactive series does not advance it.
        if (!chart.series(i).Active() || ++shown != index)
            continue;
        // Reverses seriesIndex: 7 % 5 + 1 = 3. If that period's dates are no longer filled in, the
        // text passed in stays unchanged.
        const int period = i % kPeriods + 1;
        if (compared(period))
            text = m_figure[period - 1]->currentText() + u' ' + periodText(period);
        return;
    }
}
