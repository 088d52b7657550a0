/*
 * Builds an indicator chart from a list of periods and lets a click on a point open the detail
 * behind it. Choosing a company or a period leads to a build, which clears the chart, reads the
 * goal, asks the subclass for the value of each entry and adds the points in entry order. Two
 * entry lists are filled in step with the chart series, so that a clicked value index can be
 * turned back into its period entry. The company code and the request key are shared through
 * Generic, so the code is put back after each modal window opened through openModal. The query
 * gets its connection in FormActivate, which therefore has to run before a build.
 */
#include "chart_window.h"

#include "core/Generic.h"
#include "core/chart/chart_color.h"
#include "core/db/connection.h"
#include "core/db/database_error.h"
#include "core/db/statement_batch.h"
#include "core/fixed_point.h"
#include "framework/build_progress.h"
#include "framework/chart_view.h"
#include "framework/enter_navigation.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/modal_host.h"
#include "framework/session.h"
#include "framework/u_Editar_Metas.h"
#include "framework/whole_characters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

using namespace gi;

namespace {

// Glyphs of the tool bar buttons, drawn in code.
QIcon toolIcon(int kind) {
    // Kinds 0 to 4 follow the order of the chart types, so the tool bar loop passes its own index;
    // 5 is marks, 6 is 3D, and any other number gives the printer.
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x1F, 0x4E, 0x79), green(0x2E, 0x7D, 0x32), red(0xC6, 0x28, 0x28);
    p.setPen(QPen(blue, 2));
    switch (kind) {
    case 0: // line
        p.drawPolyline(QPolygonF({QPointF(2, 18), QPointF(8, 10), QPointF(13, 14), QPointF(20, 4)}));
        break;
    case 1: // bars
        p.fillRect(QRectF(3, 10, 4, 10), green);
        p.fillRect(QRectF(9, 5, 4, 15), red);
        p.fillRect(QRectF(15, 8, 4, 12), blue);
        break;
    case 2: // horizontal bars
        p.fillRect(QRectF(2, 3, 14, 4), green);
        p.fillRect(QRectF(2, 9, 18, 4), red);
        p.fillRect(QRectF(2, 15, 10, 4), blue);
        break;
    case 3: { // area
        QPolygonF area(
            {QPointF(2, 20), QPointF(2, 14), QPointF(8, 8), QPointF(14, 12), QPointF(20, 4), QPointF(20, 20)});
        p.setBrush(QColor(0x42, 0x8B, 0xCA));
        p.drawPolygon(area);
        break;
    }
    case 4: // pie
        p.setBrush(green);
        // QPainter takes pie angles in sixteenths of a degree: start first, then span. The slices
        // cover 0 to 120, 120 to 260 and 260 to 360 degrees, so the spans 120, 140 and 100 close
        // the circle.
        p.drawPie(QRectF(2, 2, 18, 18), 0, 120 * 16);
        p.setBrush(red);
        p.drawPie(QRectF(2, 2, 18, 18), 120 * 16, 140 * 16);
        p.setBrush(QColor(0x42, 0x8B, 0xCA));
        p.drawPie(QRectF(2, 2, 18, 18), 260 * 16, 100 * 16);
        break;
    case 5: // legend / marks
        p.drawRoundedRect(QRectF(3, 5, 16, 10), 3, 3);
        p.drawLine(QPointF(6, 10), QPointF(16, 10));
        break;
    case 6: // 3D
        p.drawRect(QRectF(3, 8, 10, 10));
        p.drawLine(QPointF(3, 8), QPointF(8, 3));
        p.drawLine(QPointF(13, 8), QPointF(18, 3));
        p.drawLine(QPointF(13, 18), QPointF(18, 13));
        p.drawLine(QPointF(8, 3), QPointF(18, 3));
        p.drawLine(QPointF(18, 3), QPointF(18, 13));
        break;
    default: // printer
        p.drawRect(QRectF(3, 8, 16, 8));
        p.drawRect(QRectF(6, 3, 10, 5));
        // The white fill hides the lower edge of the printer body, which ends at y 16, behind the
        // sheet that starts at y 14; its outline is drawn afterwards so that the fill does not
        // cover it.
        p.fillRect(QRectF(6, 14, 10, 6), Qt::white);
        p.drawRect(QRectF(6, 14, 10, 6));
        break;
    }
    return QIcon(pm);
}

// Indexed like the type buttons and the chart series: a type keeps the same number in all three.
const char* const kChartTypeHints[5] = {"Gráfico de Linha", "Gráfico de Barra", "Grafico de Barra Horiz",
                                        "Gráfico de Área", "Gráfico de Pizza"};

} // namespace

// The traits are moved into m_traits, so the body reads the member and not the emptied parameter.
// The widgets are made here, but the company list stays empty and the query has no connection
// until the window is first shown.
TChartWindow::TChartWindow(QWidget* owner, ChartTraits traits)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint),
      m_traits(std::move(traits)) {
    if (!m_traits.name.isEmpty())
        setObjectName(m_traits.name);
    if (!m_traits.caption.isEmpty())
        setWindowTitle(m_traits.caption);
    resize(792, 566);                 // the opening size; the chart takes whatever the window grows by
    installWindowKeys(this, nullptr); // Esc does not close a chart window: it would empty the inputs and the chart
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString lightBlue = colorFromWin(ChartColours::kToolbar).name();

    auto* toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("Panel3"));
    toolbar->setFixedHeight(32);
    // the flat buttons show the keyboard focus with a dotted frame, as the tool buttons beside them do
    toolbar->setStyleSheet(QStringLiteral("QFrame#Panel3 { background: %1; }"
                                          "QFrame#Panel3 QPushButton { border: 1px solid transparent; "
                                          "border-radius: 2px; padding: 2px 6px; }"
                                          "QFrame#Panel3 QPushButton:hover { border-color: #8DB4E2; }"
                                          "QFrame#Panel3 QPushButton:pressed { background: #FFFFD2; }"
                                          "QFrame#Panel3 QPushButton:focus { border: 1px dotted #1F4E79; }"
                                          "QFrame#Panel3 QPushButton:disabled { color: #808080; }")
                               .arg(lightBlue));
    layout->addWidget(toolbar);
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(2);
    // The index of a button is the index of the series it switches on, which tipo1Click relies on.
    // Auto-exclusive buttons under one parent release each other, so one type is chosen at a time.
    // Bars start checked, matching the series made active further down.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(toolbar);
        b->setObjectName(QStringLiteral("tipo%1").arg(i + 1));
        b->setToolTip(QString::fromUtf8(kChartTypeHints[i]));
        b->setIcon(toolIcon(i));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setChecked(i == 1);
        tools->addWidget(b);
        // The clicked signal comes from a click and not from setChecked, so setting the initial
        // state does not call tipo1Click while the chart does not exist yet.
        connect(b, &QToolButton::clicked, this, [this] { runGuarded([this] { tipo1Click(); }); });
        m_tipo[i] = b;
    }
    tools->addSpacing(8);
    m_legenda = new QToolButton(toolbar);
    m_legenda->setObjectName(QStringLiteral("legenda"));
    m_legenda->setToolTip(QStringLiteral("Legenda"));
    m_legenda->setIcon(toolIcon(5));
    m_v3d = new QToolButton(toolbar);
    m_v3d->setObjectName(QStringLiteral("v3d"));
    m_v3d->setToolTip(QStringLiteral("Visualiza em 3D"));
    m_v3d->setIcon(toolIcon(6));
    // Checkable but not auto-exclusive: marks and 3D toggle on their own and leave the chosen
    // chart type alone.
    for (auto* b : {m_legenda, m_v3d}) {
        b->setCheckable(true);
        b->setAutoRaise(true);
        tools->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this] { runGuarded([this] { tipo1Click(); }); });
    }
    m_v3d->setChecked(true);
    tools->addSpacing(8);
    auto* imprimir = new QPushButton(toolIcon(7), QStringLiteral("Imprimir"), toolbar);
    imprimir->setObjectName(QStringLiteral("imprimir"));
    imprimir->setToolTip(QStringLiteral("Imprimir Gráfico"));
    auto* metas = m_metas = new QPushButton(QStringLiteral("&Metas"), toolbar);
    metas->setObjectName(QStringLiteral("BitBtn1"));
    metas->setToolTip(QStringLiteral("Imprimir Gráfico"));
    m_montar = new QPushButton(QStringLiteral("&Montar Gráfico"), toolbar);
    m_montar->setObjectName(QStringLiteral("montar"));
    m_montar->setToolTip(QStringLiteral("Imprimir Gráfico"));
    // There is no period to build yet; activate enables the button when the window was opened with
    // one, and a change of company disables it again.
    m_montar->setEnabled(false);
    for (auto* b : {imprimir, metas, m_montar}) {
        b->setFlat(true);
        // Push buttons in a QDialog are auto-default, so Enter in an input could press one of
        // them; here Enter has to move on to the next input.
        b->setAutoDefault(false);
        tools->addWidget(b);
    }
    tools->addStretch(1);
    connectClick(imprimir, this, &TChartWindow::imprimirClick);
    connectClick(metas, this, &TChartWindow::BitBtn1Click);
    connectClick(m_montar, this, &TChartWindow::build);

    m_inputs = new QGroupBox(this);
    m_inputs->setObjectName(QStringLiteral("GroupBox1"));
    m_inputs->setFixedHeight(113);
    m_inputs->setStyleSheet(QStringLiteral("QGroupBox#GroupBox1 { background: %1; border: none; }"
                                           "QLabel { color: black; font-family: Arial; }")
                                .arg(lightBlue));
    layout->addWidget(m_inputs);
    m_inputGrid = new QGridLayout(m_inputs);
    m_inputGrid->setContentsMargins(8, 6, 8, 6);
    m_inputGrid->setHorizontalSpacing(4);
    m_inputGrid->setVerticalSpacing(3);

    m_companies = new QComboBox(m_inputs);
    m_companies->setObjectName(QStringLiteral("todas_as_empresas"));
    // the list that drops down keeps a readable selection: dark blue under white text, not white on yellow
    m_companies->setStyleSheet(QStringLiteral("QComboBox { background: %1; }"
                                              "QComboBox QAbstractItemView { background: white; color: black;"
                                              " selection-background-color: #1F4E79; selection-color: white; }")
                                   .arg(colorFromWin(ChartColours::kLightYellow).name()));
    // entries drawn as list rows, not as menu items in the yellow of the closed list
    m_companies->setItemDelegate(new QStyledItemDelegate(m_companies));
    m_companies->setMinimumWidth(300);
    auto* companyLabel = new QLabel(QStringLiteral("Empresa:"), m_inputs);
    companyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_inputGrid->addWidget(companyLabel, 0, 0);
    // The company list spans grid columns 1 to 3, so with its label it fills column pairs 0 and 1
    // of row 0. Fields an indicator adds at those pairs belong in row 1 or below.
    m_inputGrid->addWidget(m_companies, 0, 1, 1, 3, Qt::AlignLeft);
    wireInput(m_companies);
    // The activated signal reports a choice by the user, so filling the list and setting its index
    // in FormActivate does not clear the chart.
    connect(m_companies, &QComboBox::activated, this, [this] { runGuarded([this] { todas_as_empresasClick(); }); });

    m_chart = new TChartView(this);
    m_chart->setObjectName(QStringLiteral("Chart1"));
    // The test goes through the virtual drillsDown when the chart asks, so a subclass override
    // takes effect although the lambda is made in the base constructor.
    m_chart->setDrillDownTest([this](int series, int index) { return drillsDown(series, index); });
    layout->addWidget(m_chart, 1);
    m_progressLine = new QFrame(this);
    m_progressLine->setObjectName(QStringLiteral("progresso"));
    auto* progress = new QHBoxLayout(m_progressLine);
    progress->setContentsMargins(8, 2, 8, 2);
    m_progressText = new QLabel(m_progressLine);
    m_cancel = new QPushButton(QStringLiteral("Cancelar"), m_progressLine);
    m_cancel->setObjectName(QStringLiteral("cancelar"));
    m_cancel->setAutoDefault(false);
    progress->addWidget(m_progressText, 1);
    progress->addWidget(m_cancel);
    m_progressLine->hide();
    layout->addWidget(m_progressLine);
    Chart& chart = m_chart->chart();
    // The order is fixed: the pie has to stay at index 4, because addPoint fills series 0 to 3 as
    // a group and entryOfPoint and tipo1Click treat 4 as the pie.
    const SeriesKind kinds[5] = {SeriesKind::Line, SeriesKind::Bar, SeriesKind::HorizBar, SeriesKind::Area,
                                 SeriesKind::Pie};
    const char* const titles[5] = {"S1", "S2", "S3", "S4", "S5"};
    for (int i = 0; i < 5; ++i)
        chart.addSeries(kinds[i], QString::fromLatin1(titles[i])).setActive(i == 1);
    chart.setLegendVisible(false);
    chart.setView3D(true);
    chart.setOrthogonal(false);
    chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
    connect(&chart, &Chart::OnClickSeries, this,
            [this](int series, int index) { runGuarded([&] { Chart1ClickSeries(series, index); }); });
}

TChartWindow::~TChartWindow() = default;

void TChartWindow::setAxisFormat(const QString& mask) {
    m_chart->chart().setAxisValueFormat(mask);
}

void TChartWindow::wireInput(QWidget* field) {
    installEnterNavigation(field);
}

// Finds the label through its buddy, which addField sets. The company list and the check boxes
// have no buddy label, so they give nullptr, and a caller has to allow for that.
QLabel* TChartWindow::labelOf(QWidget* field) const {
    for (QLabel* label : m_inputs->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

TTextEdit* TChartWindow::addCodeField(const QString& name, const QString& label, int maxLength, int row, int column) {
    auto* field = addField<TTextEdit>(name, label, row, column, 60);
    field->setMaxLength(maxLength);
    keepWholeCharacters(field);
    return field;
}

QLineEdit* TChartWindow::addPlainField(const QString& name, const QString& label, int maxLength, int row, int column) {
    auto* field = addField<QLineEdit>(name, label, row, column, 70);
    field->setMaxLength(maxLength);
    keepWholeCharacters(field);
    return field;
}

QCheckBox* TChartWindow::addCheckBox(const QString& name, const QString& caption, int row, int column) {
    auto* box = new QCheckBox(caption, m_inputs);
    box->setObjectName(name);
    // A check box carries its own caption, so the label column of the pair (column * 2) stays
    // empty. For column 1 the box goes into grid column 3.
    m_inputGrid->addWidget(box, row, column * 2 + 1);
    wireInput(box);
    return box;
}

void TChartWindow::addLookupButton(QWidget* field, const QString& name, const QString& hint, const QString& requestKey,
                                   std::function<QDialog*(QWidget* owner)> create) {
    auto* button = new QToolButton(m_inputs);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setText(QStringLiteral("…"));
    button->setFixedSize(20, 20);
    // Without a focus policy, a click on the button leaves the focus in the field it belongs to.
    button->setFocusPolicy(Qt::NoFocus);
    // The field has to come from addField: the cast relies on its parent being the cell with the
    // horizontal layout. Position 1 is right after the field and before the stretch, so the button
    // stands beside it. A check box sits directly in the grid and cannot be passed here.
    static_cast<QHBoxLayout*>(field->parentWidget()->layout())->insertWidget(1, button);
    connect(button, &QToolButton::clicked, this, [this, requestKey, create] {
        if (FieldExit::blocksClick())
            return;
        runGuarded([&] {
            // Set before the window is created, so that a lookup reading the key in its
            // constructor finds the right one.
            Generic::requestKey = requestKey;
            openModal(create(this));
        });
    });
}

void TChartWindow::openModal(QDialog* window) {
    // A null window is a normal case: an indicator without a detail trait has nothing to open, and
    // the shared code is then left as it is.
    if (!window)
        return;
    std::unique_ptr<QDialog> owned(window);
    // The guard runs whether showModal returns or throws. Locals are destroyed in reverse order,
    // so the codes are put back before the window itself is deleted.
    const auto restore = qScopeGuard([this] { restoreSharedCodes(); });
    ModalHost::showModal(owned.get());
}

void TChartWindow::restoreSharedCodes() {
    // With nothing chosen the text is empty, and writing it would wipe the shared company code.
    if (m_companies->currentIndex() >= 0)
        Generic::companyCode = m_companies->currentText().left(3);
}

QString TChartWindow::companyName() const {
    // An entry starts with a three-character code and the name begins at index 4: "001 Matriz"
    // gives the code "001" and the name "Matriz", skipping the character at index 3.
    return m_companies->currentText().mid(4, 40);
}

QDialog* TChartWindow::detailWindow() {
    return m_traits.detail ? m_traits.detail(this) : nullptr;
}

void TChartWindow::carriesRanges(std::function<CarriedRanges()> read, std::function<void(const CarriedRanges&)> write) {
    m_readRanges = std::move(read);
    m_writeRanges = std::move(write);
}

void TChartWindow::clearFirstRange() {
    // Reads all four values and writes them back with the first pair empty, since the write
    // function takes a whole set. In a window without carried ranges both halves do nothing.
    const CarriedRanges kept = carriedRanges();
    receiveRanges({QString(), QString(), kept.second1, kept.second2});
}

void TChartWindow::carriesRanges(QLineEdit* first1, QLineEdit* first2, QLineEdit* second1, QLineEdit* second2) {
    // A null field reads as empty and is skipped on writing, so a window with one range can leave
    // the second pair out. The lambdas below keep the field pointers, so the fields have to live
    // as long as the window.
    const auto textOf = [](const QLineEdit* field) { return field ? field->text() : QString(); };
    const auto write = [](QLineEdit* field, const QString& text) {
        if (field)
            field->setText(text);
    };
    carriesRanges(
        [=] {
            return CarriedRanges{textOf(first1), textOf(first2), textOf(second1), textOf(second2)};
        },
        [=](const CarriedRanges& ranges) {
            write(first1, ranges.first1);
            write(first2, ranges.first2);
            write(second1, ranges.second1);
            write(second2, ranges.second2);
        });
}

CarriedRanges TChartWindow::carriedRanges() const {
    return m_readRanges ? m_readRanges() : CarriedRanges{};
}

void TChartWindow::receiveRanges(const CarriedRanges& ranges) {
    if (m_writeRanges)
        m_writeRanges(ranges);
}

void TChartWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events also come when a window is shown again. The flag is set before activate runs, so
    // a nested or later show does not start a second activation, even if the first one failed.
    if (!m_activated) {
        m_activated = true;
        runGuarded([this] { activate(); });
    }
}

void TChartWindow::activate() {
    // This has to come first: it gives the query its connection, which build uses at once.
    FormActivate();
    if (fillOpenedPeriod()) {
        m_montar->setEnabled(true);
        build();
    }
}

void TChartWindow::FormActivate() {
    m_query1.setConnection(&Session::current()->db());
    QComboBox* main = Session::current()->companies();
    // Clearing first keeps a second call from doubling the entries. The first entry added to an
    // empty list becomes current, so it stays chosen when no entry matches the shared code.
    m_companies->clear();
    for (int i = 0; i < main->count(); ++i)
        m_companies->addItem(main->itemText(i));
    for (int i = 0; i < m_companies->count(); ++i)
        if (m_companies->itemText(i).left(3) == Generic::companyCode.value())
            m_companies->setCurrentIndex(i);
}

void TChartWindow::todas_as_empresasClick() {
    const QString entry = m_companies->currentText();
    Generic::companyCode = entry.left(3);
    Session::current()->setStatusPanel(
        1, (m_traits.statusShowsLicense ? QStringLiteral("Licenciado para ") : QString()) + entry);
    // The drawn chart belongs to the former company, so it goes, and the button waits until the
    // period has been entered again.
    ClearChart();
    m_montar->setEnabled(false);
    firstPeriodField()->setFocus();
}

// The series, the period list and both entry lists are emptied together. Leftover entries would
// shift the value indexes, and a click would then open the wrong period.
void TChartWindow::ClearChart() {
    Chart& chart = m_chart->chart();
    chart.title().Clear();
    chart.foot().Clear();
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).Clear();
    chart.setGoalLine({});
    chart.setNoRecords(false);
    chart.setTitleBeforeBuild(false);
    ChartColours::startChart();
    Session::current()->meses()->clear();
    m_pointEntries.clear();
    m_pieEntries.clear();
}

void TChartWindow::addPoint(double value, const QString& label, std::uint32_t colour, const QString& entry) {
    Chart& chart = m_chart->chart();
    for (int i = 0; i < 4; ++i)
        chart.series(i).Add(value, label, colour);
    // Appended once per point and not once per series, because the four series share their value
    // indexes. Goal points add an empty entry to hold their place.
    m_pointEntries.append(entry);
}

void TChartWindow::addValuePoint(double value, const QString& label, std::uint32_t colour, const QString& entry) {
    addPoint(value, label, colour, entry);
    // The pie gets no goal points and so keeps its own entry list: the first value is index 0 here
    // but index 1 in the other series, after the current goal.
    m_chart->chart().series(4).Add(value, label, ChartColours::random());
    m_pieEntries.append(entry);
}

QStringList TChartWindow::startBuild() {
    // Has to precede the rest, because it also empties the shared period list and the titles
    // filled below.
    ClearChart();
    const QStringList entries = periodEntries();
    Session::current()->meses()->addItems(entries);
    Chart& chart = m_chart->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    if (!footLine().isEmpty())
        chart.foot().Add(footLine());
    return entries;
}

bool TChartWindow::recordingPass() const {
    const StatementBatch* batch = m_query1.connection() ? m_query1.connection()->batch() : nullptr;
    return batch != nullptr && batch->mode() == StatementBatch::Mode::Recording;
}

void TChartWindow::build() {
    // Asked here and not in montarClick, which can run twice in one build, so the user is asked
    // once.
    if (!confirmsBuild())
        return;
    const BuildProgress progress(this, m_query1.connection(), m_progressLine, m_progressText, m_cancel);
    const Connection::TimeLimit limit(m_query1.connection());
    try {
        // the build runs first with its statements recorded and answered empty, drawing nothing on screen, so that
        // they go to the server together; the build that follows is answered from them
        const BatchScope batch(m_traits.batchesBuild ? m_query1.connection() : nullptr, [&] {
            const ChartColours::NoDraws noColours;
            m_chart->setUpdatesEnabled(false);
            const auto restore = qScopeGuard([&] { m_chart->setUpdatesEnabled(true); });
            montarClick();
        });
        // The real pass starts by clearing the chart again through startBuild, so nothing the
        // recording pass added remains.
        montarClick();
    } catch (const StatementsCancelled&) {
        // Cancelling can stop between two entries; a chart with part of its points would look
        // complete. Other exceptions pass on to the caller.
        ClearChart();
    }
}

void TChartWindow::montarClick() {
    const QStringList entries = startBuild();
    Chart& chart = m_chart->chart();

    const Goal goal = readGoal(m_query1, m_traits.goalKey, m_traits.goalsAsIntegers);
    // The line is laid out over the number of all entries, including those dropped later for
    // having no value.
    const GoalLine line(goal, entries.size());
    // the goal line runs from goal point to goal point through the goals the value points are coloured against
    std::vector<std::optional<double>> goals{FixedPoint::toDouble(goal.current)};
    addPoint(FixedPoint::toDouble(goal.current), QStringLiteral("Meta Atual"), ChartColours::kGoal, {});
    // Counts the charted value points from 1, as index 0 is the current goal, so k is also the
    // value index of the point in the first four series. With entries A, B and C and B dropped, A
    // takes 1 and C takes 2.
    qsizetype k = 1;
    bool anyRecord = false;
    for (const QString& entry : entries) {
        // Read before the drop test, so each entry's statements are issued even in the recording
        // pass, where empty answers would otherwise make entries look droppable.
        const double value = entryValue(entry);
        // Noted before the drop test: a lone value of -5 counts as a record even when the rule
        // below leaves it out of the chart.
        anyRecord = anyRecord || value != 0;
        if (m_traits.dropsEntriesWithoutValue && value <= 0)
            continue;
        addValuePoint(value, pointLabel(entry), line.colour(k, value, m_traits.colourRule), entry);
        goals.emplace_back(FixedPoint::toDouble(line.at(k)));
        ++k;
    }
    addPoint(FixedPoint::toDouble(goal.future), QStringLiteral("Meta Futura"), ChartColours::kGoal, {});
    goals.emplace_back(FixedPoint::toDouble(goal.future));
    chart.setGoalLine(std::move(goals));
    chart.setNoRecords(!anyRecord);
    // Comes last so that the type, marks and 3D chosen on the tool bar apply to the new points.
    tipo1Click();
}

void TChartWindow::tipo1Click() {
    Chart& chart = m_chart->chart();
    for (int i = 0; i < 5; ++i) {
        chart.series(i).setActive(m_tipo[i]->isChecked());
        chart.series(i).setMarksVisible(m_legenda->isChecked());
    }
    // Orthogonal is switched off for the pie alone; the other four types use it.
    chart.setOrthogonal(!m_tipo[4]->isChecked());
    chart.setView3D(m_v3d->isChecked());
}

void TChartWindow::imprimirClick() {
    m_chart->PrintLandscape();
}

void TChartWindow::BitBtn1Click() {
    Generic::requestKey = m_traits.goalKey;
    // Closing the goals window does not rebuild the chart. montarClick reads the goal afresh, so a
    // changed goal shows at the next build.
    openModal(new TEditar_Metas(this, {m_companies->currentText().left(3), m_traits.goalKey}, windowTitle()));
}

QString TChartWindow::entryOfPoint(int seriesIndex, int valueIndex) const {
    // For entries A and B the point list is empty, A, B, empty and the pie list is A, B: index 1
    // means A in a bar series but B in the pie. An index out of range gives an empty string.
    const QStringList& entries = seriesIndex == 4 ? m_pieEntries : m_pointEntries;
    return entries.value(valueIndex);
}

bool TChartWindow::drillsDown(int seriesIndex, int valueIndex) const {
    const QString label = m_chart->chart().series(seriesIndex).XLabel(valueIndex);
    // Goal points are known by their label, "Meta Atual" or "Meta Futura". A pointLabel starting
    // with "Meta" would therefore make a value point unclickable.
    return !label.isEmpty() && label.left(4) != u"Meta";
}

void TChartWindow::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    const QString label = m_chart->chart().series(seriesIndex).XLabel(valueIndex);
    // Tests the label itself and does not call drillsDown, so a subclass that overrides that test
    // to change what a click opens has to override this handler too.
    if (label.left(4) == u"Meta")
        return;
    const QString entry = entryOfPoint(seriesIndex, valueIndex);
    if (!entry.isEmpty())
        drillDown(entry);
}

void TChartWindow::done(int result) {
    // Runs before QDialog::done, which hides the window and sends its finished signal, so whoever
    // waits for that finds the inputs already empty.
    runGuarded([this] { FormCloseQuery(); });
    QDialog::done(result);
}

void TChartWindow::FormCloseQuery() {
    clearPeriodFields();
    // The second range survives closing, so it is still there if the same window object is shown
    // again.
    clearFirstRange();
    ClearChart();
}
