/*
 * Shows the goals of a reference month as tiles grouped by area, and opens, prints or exports
 * them. A request first passes chosenMonth(), which refuses a month outside the figures or a
 * second build while one runs. whileBuilding() then switches the inputs off and hands the builder
 * a progress callback, which keeps the window alive and reports Esc. The finished panel goes to
 * showPanel(), which keeps it in m_panel and rebuilds the tiles; a click on one opens its
 * indicator for that panel's company and, from a tile, its months. The image and PDF output draws
 * the same content widget that the screen shows.
 */
#include "u_painel_metas.h"

#include "app/flow_layout.h"
#include "app/month_report.h"
#include "core/Generic.h"
#include "core/chart/chart_color.h"
#include "core/formats.h"
#include "core/period_list.h"
#include "core/whole_file.h"
#include "framework/chart_print.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "framework/monthly_chart_window.h"
#include "framework/session.h"
#include "framework/window_registry.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace gi;
using namespace GoalsPanel;

namespace {

constexpr int kTilesPerRow = 4;
// Room kept free around the window for its frame and title bar.
constexpr int kFrameRoom = 24;
constexpr int kTitleRoom = 48;
const QString kMonthFormat = QStringLiteral("MM/yyyy");

// None leaves the switch and gets the neutral grey, as would a value outside the enumeration.
QColor statusColour(Status status) {
    switch (status) {
    case Status::Green:
        return colorFromWin(ChartColours::kGood);
    case Status::Red:
        return colorFromWin(ChartColours::kBad);
    case Status::None:
        break;
    }
    return QColor(0xD9, 0xD9, 0xD9);
}

// The stripe of a tile that is not complete: amber, whatever the status.
const QColor kIncompleteColour(0xE0, 0x9A, 0x00);

// "Incompleto: <why>", the mark of a tile that is not complete.
QString incompleteText(const Tile& tile) {
    return QStringLiteral("Incompleto: ") + tile.reason;
}

// The months with a value, as a line across `area`.
void drawSparkline(QPainter& painter, const QRectF& area, const QList<std::optional<double>>& values,
                   const QColor& lastColour) {
    // The range comes from the months that have a value. `any` makes the first value found set
    // both ends, so the starting zeros do not pull the scale down to 0.
    double low = 0, high = 0;
    bool any = false;
    for (const auto& v : values)
        if (v) {
            low = any ? std::min(low, *v) : *v;
            high = any ? std::max(high, *v) : *v;
            any = true;
        }
    if (!any)
        return;
    // Equal values, or a single one, would give a span of 0 and a division by zero; with 1 they
    // lie on the bottom edge. With low 10 and high 30 the span is 20, and a value of 15 stands (15
    // - 10) / 20, a quarter of the height, above the bottom.
    const double span = high > low ? high - low : 1;
    // The step counts the gaps between months, not the months: twelve values across 220 units give
    // 220 / 11 = 20, so the third stands 40 from the left. A single value would divide by zero,
    // hence the step of 0.
    const double step = values.size() > 1 ? area.width() / double(values.size() - 1) : 0;
    QPainterPath path;
    bool started = false;
    QPointF last;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // A month without a value keeps its place on the axis but adds no point, so the line runs
        // straight from the month before the gap to the one after it.
        if (!values.at(i))
            continue;
        const QPointF point(area.left() + step * double(i),
                            area.bottom() - (*values.at(i) - low) / span * area.height());
        if (started)
            path.lineTo(point);
        else
            path.moveTo(point);
        started = true;
        last = point;
    }
    painter.setPen(QPen(QColor(0x1F, 0x4E, 0x79), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(QPen(QColor(0x1F, 0x4E, 0x79), 1));
    painter.setBrush(lastColour);
    // The dot marks the last month that has a value, which need not be the last of the list. Its
    // colour is the one the caller gives the tile.
    painter.drawEllipse(last, 3.5, 3.5);
}

} // namespace

// The object name is the class of the indicator's window, so a tile can be found by the window it
// opens. An incomplete tile gives its reason in the tip and in the accessible description, because
// the drawn text may be cut.
TGoalTile::TGoalTile(const Tile& tile, const QStringList& months, QWidget* parent)
    : QAbstractButton(parent), m_tile(tile) {
    setObjectName(tile.windowClass);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tile.title);
    // the twelve months in figures, as the small line draws them
    QStringList tip{tile.title};
    if (!tile.complete) {
        tip << incompleteText(tile);
        setAccessibleDescription(incompleteText(tile));
    }
    // Bounded by both lists, since each value is paired with the month name at the same index;
    // months without a value get no line.
    for (qsizetype m = 0; m < tile.values.size() && m < months.size(); ++m)
        if (tile.values.at(m))
            tip << months.at(m) + QStringLiteral(": ") + formatNumber(*tile.values.at(m), tile.format);
    setToolTip(tip.join(u'\n'));
}

QSize TGoalTile::sizeHint() const {
    // The offsets in paintEvent() count on this height. At 132 the text area runs from 7.5 to
    // 124.5: the difference line ends at 7.5 + 64 + 16 = 87.5 and the small line starts at 124.5 -
    // 30 = 94.5, so they do not touch. A lower tile would make them overlap.
    return {236, 132};
}

void TGoalTile::keyPressEvent(QKeyEvent* event) {
    // Enter clicks the tile that has the focus and stops here, so it does not travel on to the
    // dialog. Other keys, Space among them, keep the button's own handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TGoalTile::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the frame's pen: the focus frame is 2.5 wide and reaches 1.25
    // outside the box, which an inset of 1.5 still holds inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor colour = m_tile.complete ? statusColour(m_tile.status) : kIncompleteColour;
    painter.setPen(QPen(hasFocus() ? QColor(0x1F, 0x4E, 0x79) : QColor(0xA6, 0xA6, 0xA6), hasFocus() ? 2.5 : 1));
    painter.setBrush(isDown() ? QColor(0xFF, 0xFF, 0xD2) : QColor(Qt::white));
    painter.drawRoundedRect(box, 5, 5);
    // Drawn after the box, so the status stripe covers the left side of the frame.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(box.left(), box.top(), 8, box.height()), 4, 4);

    const QRectF text = box.adjusted(16, 6, -8, -6);
    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    painter.drawText(QRectF(text.left(), text.top(), text.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(titleFont).elidedText(m_tile.title, Qt::ElideRight, int(text.width())));

    QFont valueFont = font();
    valueFont.setPointSizeF(valueFont.pointSizeF() * 1.6);
    valueFont.setBold(true);
    painter.setFont(valueFont);
    painter.setPen(Qt::black);
    // The order of the cases matters: a tile that was not built says so before its incompleteness
    // is looked at, and a value is shown only on a complete tile, so a partial figure is not taken
    // for the month's result.
    const QString value = !m_tile.built      ? QStringLiteral("Não montado")
                          : !m_tile.complete ? QStringLiteral("Incompleto")
                          : m_tile.value     ? m_tile.text
                                             : QStringLiteral("Sem valor no mês");
    painter.drawText(QRectF(text.left(), text.top() + 18, text.width(), 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(valueFont).elidedText(value, Qt::ElideRight, int(text.width())));

    painter.setFont(font());
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawText(QRectF(text.left(), text.top() + 48, text.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                     m_tile.goal ? QStringLiteral("Meta: ") + goalText(m_tile) : QString());
    if (m_tile.complete) {
        painter.drawText(QRectF(text.left(), text.top() + 64, text.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                         differenceText(m_tile));
        drawSparkline(painter, QRectF(text.left() + 4, text.bottom() - 30, text.width() - 8, 26), m_tile.values,
                      colour);
        return;
    }
    // a tile that is not whole says why where its difference and months would stand (the whole reason in its tip)
    const QRectF why(text.left(), text.top() + 64, text.width(), text.bottom() - text.top() - 64);
    const QFontMetrics metrics(font());
    // Whole lines that fit, and at least one. In a tile of the hinted size the height is 124.5 -
    // 71.5 = 53, so a line spacing of 16 gives 3 lines.
    const int lines = std::max(1, int(why.height()) / metrics.lineSpacing());
    QString shown = incompleteText(m_tile);
    // the last line that fits ends with an ellipsis when the reason is longer
    while (metrics.boundingRect(why.toRect(), Qt::TextWordWrap, shown).height() > lines * metrics.lineSpacing() &&
           shown.size() > 1)
        shown = shown.left(shown.size() - 2) + QChar(0x2026);
    painter.drawText(why, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
}

// Lays out the window with no tiles; the first panel is built after the window is shown.
TPainelMetas::TPainelMetas(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("PainelMetas"));
    setWindowTitle(QStringLiteral("Painel de Metas"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    m_company = new QLabel(this);
    m_company->setObjectName(QStringLiteral("empresa"));
    QFont bold = m_company->font();
    bold.setBold(true);
    m_company->setFont(bold);
    top->addWidget(m_company, 1);
    auto* monthLabel = new QLabel(QStringLiteral("Mês de &referência:"), this);
    m_month = new TMonthEdit(this);
    m_month->setObjectName(QStringLiteral("mes"));
    m_month->setFixedWidth(70);
    monthLabel->setBuddy(m_month);
    // A provisional month, taken from the calendar alone so that opening the window needs no query
    // here; showEvent() replaces it once the span of the figures is known.
    m_month->setText(lastClosedMonth(QDate::currentDate()).toString(kMonthFormat));
    top->addWidget(monthLabel);
    top->addWidget(m_month);
    m_refresh = new QPushButton(QStringLiteral("&Atualizar"), this);
    m_refresh->setObjectName(QStringLiteral("atualizar"));
    m_refresh->setAutoDefault(false);
    top->addWidget(m_refresh);
    layout->addLayout(top);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("resumo"));
    QFont large = bold;
    large.setPointSizeF(large.pointSizeF() * 1.3);
    m_summary->setFont(large);
    layout->addWidget(m_summary);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("paineis"));
    m_content->setAutoFillBackground(true);
    m_areas = new QVBoxLayout(m_content);
    scroll->setWidget(m_content);
    layout->addWidget(scroll, 1);

    m_print = new QPushButton(QStringLiteral("&Imprimir relatório"), this);
    m_print->setObjectName(QStringLiteral("imprimir"));
    m_print->setAutoDefault(false);
    top->addWidget(m_print);
    connect(m_print, &QPushButton::clicked, this, [this] { runGuarded([this] { printReport(); }); });
    connect(m_refresh, &QPushButton::clicked, this, [this] { runGuarded([this] { refresh(); }); });
    // The month field takes what the chart windows' month fields take ("3/2026", a lone month), checked as they
    // check it when it is left. Enter builds the panel: the field's mask lets returnPressed through only for
    // two-digit months, so the key is read before the field sees it.
    connect(m_month, &TEntryField::exited, this, [this] { runGuarded([this] { acceptPanelMonth(); }); });
    m_month->installEventFilter(this);
    // four tiles to a row where the screen has room; on a small screen (or a large scale) the window fits it and
    // the tiles scroll
    const QScreen* where = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect free = where ? where->availableGeometry() : QRect(0, 0, 1024, 768);
    // 1060 by 640 at most. On the fallback screen of 1024 by 768 the free room is 1000 by 720, so
    // the window becomes 1000 by 640.
    resize(QSize(4 * 250 + 60, 640).boundedTo(free.size() - QSize(kFrameRoom, kTitleRoom)));
}

bool TPainelMetas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_month && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runGuarded([this] { refresh(); });
            // The key is consumed, so neither the field nor the dialog acts on the same Enter
            // again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPainelMetas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first showing starts a build; when the window is hidden and shown again it keeps
    // its panel.
    if (!m_shown) {
        m_shown = true;
        // the window is on screen first, then it fills in tile by tile, on the last month of figures when they end
        // before the last closed month
        QTimer::singleShot(0, this, [this] {
            runGuarded([this] {
                m_month->setText(openingMonth(QDate::currentDate(), figuresSpan()).toString(kMonthFormat));
                refresh();
            });
        });
    }
}

void TPainelMetas::reject() {
    // Esc while the panel builds stops it after the indicator being built
    if (m_building)
        m_cancelled = true;
    else
        QDialog::reject();
}

// The span is read from the database at the first call and kept in m_span for the life of the
// window, so checking a month does not query again. The reference returned points into that
// member.
const DataSpan& TPainelMetas::figuresSpan() {
    if (!m_span)
        m_span = dataSpan(Session::current()->db());
    return *m_span;
}

// Two checks in turn: the field's own, which may complete what was typed, and then whether the
// figures cover the month. A refused month is explained, the field is emptied and its exit is
// marked as rejected.
bool TPainelMetas::acceptPanelMonth() {
    if (!acceptMonth(m_month))
        return false;
    // The field holds month and year only, so the first day is put in front: "03/2026" is read as
    // 01/03/2026.
    const QDate month = QDate::fromString(QStringLiteral("01/") + m_month->Text(), QStringLiteral("dd/MM/yyyy"));
    const QString refused = monthRefusal(month, figuresSpan());
    if (refused.isEmpty())
        return true;
    Messages::show(refused);
    m_month->setText(TMonthEdit::kEmpty);
    FieldExit::rejected(m_month);
    return false;
}

bool TPainelMetas::chosenMonth(QDate& month) {
    // The progress callback processes events, so a second request can arrive while a panel is
    // being built; m_building turns it away before the field is looked at. `month` is set only
    // after both checks pass.
    if (m_building || !acceptPanelMonth())
        return false;
    month = QDate::fromString(QStringLiteral("01/") + m_month->Text(), QStringLiteral("dd/MM/yyyy"));
    return month.isValid();
}

// Frames a build for refresh() and printReport(). `work` runs to its end inside this call, and the
// callback it receives must not be kept afterwards.
void TPainelMetas::whileBuilding(const std::function<void(const Progress&)>& work) {
    m_building = true;
    m_cancelled = false;
    // A scope guard, so an exception from the build also clears m_building and gives the inputs
    // back; otherwise the window would refuse any further build and Esc would no longer close it.
    const auto done = qScopeGuard([this] {
        m_building = false;
        setInputsEnabled(true);
    });
    setInputsEnabled(false);
    work([this](int k, int total, const QString& title) {
        // `k` counts from 0: the first of 20 indicators shows as "1 de 20".
        m_summary->setText(QStringLiteral("Montando %1 de %2: %3… (Esc cancela)").arg(k + 1).arg(total).arg(title));
        // the inputs are off meanwhile; Esc is read
        QApplication::processEvents();
        // False asks the builder to stop. Esc is seen during the event processing just above, so a
        // cancel takes effect between two indicators.
        return !m_cancelled;
    });
}

void TPainelMetas::setInputsEnabled(bool enabled) {
    m_month->setEnabled(enabled);
    m_refresh->setEnabled(enabled);
    m_print->setEnabled(enabled);
}

void TPainelMetas::refresh() {
    QDate month;
    if (!chosenMonth(month))
        return;
    // The old tiles go before the build starts, so figures of another month do not stay on screen
    // under the progress text.
    clearAreas();
    whileBuilding([&](const Progress& progress) {
        const Panel panel = build(this, Generic::companyCode.value(), month, progress);
        showPanel(panel);
        // After showPanel(), which writes the plain summary into the same label and would wipe out
        // this text. The tiles built before the cancel stay visible.
        if (panel.cancelled)
            m_summary->setText(QStringLiteral("Montagem cancelada: ") + panel.summary());
    });
}

void TPainelMetas::printReport() {
    QDate month;
    if (!chosenMonth(month))
        return;
    MonthReport::Report report;
    whileBuilding([&](const Progress& progress) {
        report = MonthReport::build(this, Generic::companyCode.value(), month, progress);
        // The report contains its own panel, so the screen is brought to the same figures that are
        // about to be printed.
        showPanel(report.panel);
    });
    // A cancelled report is not previewed, though the tiles that were built remain on the window.
    if (report.panel.cancelled)
        return;
    // The callbacks refer to `report` and `month`, which are locals of this method, so they must
    // not be called after it returns. Preview and PDF both draw the report built above, without
    // building it again.
    showPrintPreview(
        defaultPrinter(), this,
        [&](QPrinter& target) {
            target.setPageOrientation(QPageLayout::Portrait);
            MonthReport::paint(report, target, this);
        },
        [&](QWidget* from) {
            saveAsPdf(
                from, QStringLiteral("Salvar relatório em PDF"),
                QStringLiteral("relatorio-%1.pdf").arg(month.toString(u"MM-yyyy")),
                [&](const QString& path, QString* error) { return MonthReport::writePdf(report, path, this, error); });
        });
}

void TPainelMetas::clearAreas() {
    // takeAt() hands the item over, and deleting an item does not delete its widget, so both are
    // deleted. A group box takes its tiles and links with it; the closing stretch has no widget,
    // and deleting null does nothing.
    while (QLayoutItem* item = m_areas->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Replaces what the window shows with `panel`. m_panel is kept because later clicks need its
// company and month, which may by then differ from the session's company and the month field.
void TPainelMetas::showPanel(const Panel& panel) {
    m_panel = panel;
    clearAreas();
    m_company->setText(panel.company + QStringLiteral(" - ") + panel.companyName);
    m_month->setText(panel.month.toString(kMonthFormat));
    m_summary->setText(panel.summary());
    for (const Area& area : panel.areas) {
        auto* box = new QGroupBox(area.name, m_content);
        auto* column = new QVBoxLayout(box);
        auto* tiles = new FlowLayout(nullptr, kTilesPerRow);
        column->addLayout(tiles);
        for (const Tile& tile : area.tiles) {
            auto* button = new TGoalTile(tile, panel.months, box);
            tiles->addWidget(button);
            connect(button, &QAbstractButton::clicked, this,
                    [this, cls = tile.windowClass] { runGuarded([&] { openIndicator(cls, true); }); });
        }
        if (!area.links.isEmpty()) {
            auto* links = new QHBoxLayout;
            for (const Link& link : area.links) {
                auto* button = new QPushButton(link.title, box);
                button->setObjectName(link.windowClass);
                button->setFlat(true);
                button->setCursor(Qt::PointingHandCursor);
                button->setAutoDefault(false);
                button->setStyleSheet(QStringLiteral("QPushButton { color: #1F4E79; text-decoration: underline; }"
                                                     "QPushButton:focus { border: 1px dotted #1F4E79; }"));
                connect(button, &QPushButton::clicked, this,
                        [this, cls = link.windowClass] { runGuarded([&] { openIndicator(cls, false); }); });
                links->addWidget(button);
            }
            links->addStretch(1);
            column->addLayout(links);
        }
        m_areas->addWidget(box);
    }
    // The stretch takes the spare height, so a few areas stay together at the top and are not
    // spread over the window.
    m_areas->addStretch(1);
}

// Opens an indicator as the panel saw it. The window reads the company from a global, so that is
// switched to the panel's company and put back afterwards, also when the window throws. The window
// is declared after the guard and so destroyed before it, and the panel's company holds for the
// window's whole life.
void TPainelMetas::openIndicator(const QString& windowClass, bool overPanelMonths) {
    const QString chosen = Generic::companyCode.value();
    Generic::companyCode = m_panel.company;
    const auto restore = qScopeGuard([&] { Generic::companyCode = chosen; });
    const std::unique_ptr<QDialog> window(WindowRegistry::create(windowClass, this));
    // A window that is not a monthly chart window opens in its own way, even from a tile; a
    // monthly one gets the range from firstMonth() to the panel's month.
    if (auto* monthly = qobject_cast<TMonthlyChartWindow*>(window.get()); monthly && overPanelMonths)
        monthly->openFor(firstMonth(m_panel.month), m_panel.month);
    ModalHost::showModal(window.get());
}

// Resizes the content to the size it needs without scrolling, at least 1000 by 200, and returns
// that size. The tiles wrap, so the height depends on the width and is asked for at the final
// width; heightForWidth() gives -1 when the layout has no such rule, and the maximum then keeps
// the hinted height.
QSize TPainelMetas::naturalSize() {
    QSize size = m_content->sizeHint().expandedTo(QSize(1000, 200));
    size.setHeight(std::max(size.height(), m_content->heightForWidth(size.width())));
    m_content->resize(size);
    return size;
}

// Draws the header line and the whole content into `target`, in the panel's own pixels under one
// scale. The painter's state is saved and restored, so the caller can go on drawing.
void TPainelMetas::renderPanel(QPainter& painter, const QRectF& target) {
    constexpr int kHeader = 40;
    const QSize size = naturalSize();
    painter.save();
    painter.translate(target.topLeft());
    // The smaller ratio keeps the proportions and fits both ways. A content of 1000 by 1460 is
    // 1500 high with the header; in a target of 2000 by 2400 the ratios are 2 and 1.6, so 1.6 is
    // used.
    const double scale = std::min(target.width() / size.width(), target.height() / (size.height() + kHeader));
    painter.scale(scale, scale);
    QFont header = font();
    header.setBold(true);
    header.setPixelSize(16); // in the panel's pixels, whatever the device
    painter.setFont(header);
    painter.drawText(QRect(0, 0, size.width(), kHeader - 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 — %2 — %3").arg(m_company->text(), m_month->Text(), m_summary->text()));
    // Only the children are drawn, without the content widget's own background, so the page stays
    // blank between the areas.
    m_content->render(&painter, QPoint(0, kHeader), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

bool TPainelMetas::writeImage(const QString& path, QString* error) {
    // The suffix chooses the format, whatever its case. Another one is refused before anything is
    // written, with the reason in `error` when the caller passed one.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png") {
        // Called for its resizing: the picture then takes in all the areas, not just the part that
        // fits the window.
        naturalSize();
        const QPixmap picture = m_content->grab();
        return WholeFile::write(
            path, [&picture](QIODevice& device) { return picture.save(&device, "PNG"); }, error);
    }
    if (suffix != u"pdf") {
        if (error)
            *error = WholeFile::failure(path, QStringLiteral("o painel é gravado em PNG ou PDF"));
        return false;
    }
    return WholeFile::write(
        path,
        [this](QIODevice& device) {
            QPdfWriter pdf(&device);
            pdf.setTitle(windowTitle());
            // Margins of 10 mm on A4 leave 190 by 277 mm, the area that the painter's viewport
            // covers below.
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
            QPainter painter;
            if (!painter.begin(&pdf))
                return false;
            renderPanel(painter, QRectF(painter.viewport()));
            // The painter is ended here and its result returned, so a page that could not be
            // finished counts as a failed write.
            return painter.end();
        },
        error);
}
