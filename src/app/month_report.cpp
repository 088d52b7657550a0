/*
 * Makes the month's report: the goals panel, then a page per indicator with its monthly chart and
 * the reference month's daily chart, written as a PDF. `build` hooks into the panel's build to
 * keep each whole monthly window and open its daily one, so their statements travel with the
 * panel's. `paint` draws the kept windows' charts through `PageWriter`, and `writePdf` paints into
 * memory and adds the outline. Page numbers rest on one order throughout: cover 0, panel 1, then
 * one page per tile in the panel's order.
 */
#include "month_report.h"

#include "app/u_painel_metas.h"
#include "core/chart/chart_painter.h"
#include "core/formats.h"
#include "core/pdf_outline.h"
#include "core/whole_file.h"
#include "framework/chart_view.h"
#include "framework/daily_chart_window.h"
#include "framework/guard.h"
#include "framework/monthly_chart_window.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

using namespace gi;
using namespace GoalsPanel;

namespace MonthReport {

namespace {

// A page is laid out in the charts' screen pixels (96 per inch): A4 portrait inside margins of 10 mm.
constexpr double kPageWidth = 718;   // 190 mm
constexpr double kPageHeight = 1047; // 277 mm
// Kept free at the top for the header and, at the same height, at the bottom for the page number.
constexpr double kHeader = 34;
// Two charts must fit on a page: the second starts at 34 + 90 + 430 = 554 and ends at 984, above
// the bottom strip that begins at 1013.
constexpr double kChartHeight = 430;

// Only a tile without a goal is called "sem meta". One with a goal but no status, such as an
// incomplete one, gets no text here.
QString statusText(const Tile& tile) {
    switch (tile.status) {
    case Status::Green:
        return QStringLiteral("na meta");
    case Status::Red:
        return QStringLiteral("fora da meta");
    case Status::None:
        break;
    }
    return tile.goal ? QString() : QStringLiteral("sem meta");
}

// The note that stands where a chart that is not whole would be.
QString incompleteNote(const QString& reason) {
    return QStringLiteral("Incompleto: ") + reason;
}

// Draws in layout units on any paged device. `begin` has to be called before anything is drawn on
// a page, as it sets the scale; painter, device and report are held by reference and must outlive
// the writer.
class PageWriter {
public:
    PageWriter(QPainter& painter, QPagedPaintDevice& device, const Report& report)
        : m_painter(painter), m_device(device), m_report(report) {
        const QRect viewport = painter.viewport();
        // At 300 dots per inch the area inside the margins is about 2244 dots wide, a scale of
        // about 3.12. The smaller of the two ratios is taken, so the page fits both ways.
        m_scale = std::min(viewport.width() / kPageWidth, viewport.height() / kPageHeight);
    }

    // Starts page `index` (0 the cover) in layout units; pages after the cover get the header and their number.
    void begin(int index) {
        // The device already stands on its first page when painting starts; a new page for the
        // cover would leave a blank one before it.
        if (index > 0)
            m_device.newPage();
        // Reset first, since scaling multiplies the transform in force and each page would
        // otherwise be larger than the last.
        m_painter.resetTransform();
        m_painter.scale(m_scale, m_scale);
        if (index == 0)
            return;
        QFont small(QStringLiteral("Arial"));
        small.setPixelSize(10);
        m_painter.setFont(small);
        m_painter.setPen(QColor(0x1F, 0x4E, 0x79));
        const Panel& panel = m_report.panel;
        m_painter.drawText(QRectF(0, 0, kPageWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Relatório do mês %1 — %2 - %3")
                               .arg(panel.month.toString(u"MM/yyyy"), panel.company, panel.companyName));
        m_painter.drawLine(QPointF(0, 20), QPointF(kPageWidth, 20));
        m_painter.drawText(QRectF(0, kPageHeight - 16, kPageWidth, 16), Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("Página %1 de %2").arg(index + 1).arg(m_report.pageCount()));
        m_painter.setPen(Qt::black);
    }

    // Draws `line` in `box`; with `wrap`, over as many lines as it needs below the box's top. The height taken.
    double text(const QRectF& box, const QString& line, int pixels, bool bold, int flags = Qt::AlignLeft,
                bool wrap = false) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(pixels);
        font.setBold(bold);
        m_painter.setFont(font);
        if (!wrap) {
            m_painter.drawText(box, flags | Qt::AlignVCenter, line);
            return box.height();
        }
        // a name without spaces breaks anywhere rather than run off the page
        const int wrapFlags = flags | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere;
        // Measured against the page's height instead of the box's, so long text is not cut. The
        // height returned is never less than the box's, and the caller can place the next line
        // from it.
        const QRectF needed =
            m_painter.boundingRect(QRectF(box.left(), box.top(), box.width(), kPageHeight), wrapFlags, line);
        m_painter.drawText(QRectF(box.left(), box.top(), box.width(), needed.height()), wrapFlags, line);
        return std::max(box.height(), needed.height());
    }

    void chart(double top, const TChartWindow& window) {
        paintChart(window.chartView()->chart(), m_painter, QRectF(0, top, kPageWidth, kChartHeight));
    }

    QRectF pageRect() const { return {0, kHeader, kPageWidth, kPageHeight - 2 * kHeader}; }

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    const Report& m_report;
    double m_scale = 1;
};

} // namespace

Report build(QWidget* owner, const QString& company, const QDate& month,
             const std::function<bool(int done, int total, const QString& title)>& progress) {
    Report report;
    report.made = QDateTime::currentDateTime();
    const QDate first(month.year(), month.month(), 1);
    // the reference month's daily window, opened as a click on that month opens it, with the ranges the monthly
    // window carries; none when the indicator has no daily window, or with the reason when it is not whole
    const auto dailyOf = [&](TMonthlyChartWindow& monthly, QString* reason) -> std::shared_ptr<TDailyChartWindow> {
        // Called twice for an indicator with a daily window: while statements are recorded,
        // without a `reason`, and again once the monthly window holds its real answers.
        if (!monthly.traits().daily)
            return nullptr;
        // Shared because the page that keeps the window is copied into the report; a window that
        // is not whole is freed on return.
        std::shared_ptr<TDailyChartWindow> daily(monthly.traits().daily(owner));
        // Both ends are days of the month: 05/2024 opens 01/05 to 31/05.
        daily->openFor(OpenedPeriod{first, first.addMonths(1).addDays(-1)}, monthly.carriedRanges());
        const GuardedRun run = runGuardedRun([&] { daily->activate(); });
        if (run.whole())
            return daily;
        if (reason)
            *reason = run.reason();
        return nullptr;
    };
    GoalsPanel::TileSteps steps;
    // The window is dropped at once; only its statements are wanted in this pass.
    steps.record = [&](TMonthlyChartWindow& monthly) { dailyOf(monthly, nullptr); };
    steps.done = [&](const Tile& tile, std::unique_ptr<QDialog>& window) {
        IndicatorPage page;
        page.tile = tile;
        if (tile.complete) {
            // The page takes the window over from the panel's build. The cast holds because tiles
            // are made from monthly windows only.
            auto* monthly = qobject_cast<TMonthlyChartWindow*>(window.release());
            page.monthly.reset(monthly);
            page.daily = dailyOf(*monthly, &page.dailyReason);
        }
        // Added for incomplete tiles too, without a window: the outline and the page numbers count
        // on one page per tile.
        report.pages.append(page);
    };
    report.panel = GoalsPanel::build(owner, company, month, progress, steps);
    // each page under the area its tile stands in
    qsizetype k = 0;
    // Pages were added in the order of the tiles, so one running index pairs them across all
    // areas.
    for (const Area& a : report.panel.areas)
        for (qsizetype t = 0; t < a.tiles.size() && k < report.pages.size(); ++t)
            report.pages[k++].area = a.name;
    return report;
}

void paint(const Report& report, QPagedPaintDevice& device, QWidget* owner) {
    QPainter painter(&device);
    PageWriter page(painter, device, report);
    const Panel& panel = report.panel;

    page.begin(0);
    page.text(QRectF(0, 300, kPageWidth, 50), QStringLiteral("Relatório do mês"), 34, true, Qt::AlignHCenter);
    const double name =
        page.text(QRectF(0, 370, kPageWidth, 30), panel.company + QStringLiteral(" - ") + panel.companyName, 20, true,
                  Qt::AlignHCenter, true);
    // A name on one line takes 30, which puts the month at 410; one that needs 60 moves it to 440.
    const double below = 370 + name + 10;
    page.text(QRectF(0, below, kPageWidth, 26),
              QStringLiteral("Mês de referência: ") + panel.month.toString(u"MM/yyyy"), 16, false, Qt::AlignHCenter);
    page.text(QRectF(0, below + 30, kPageWidth, 26), panel.summary(), 16, false, Qt::AlignHCenter);
    page.text(QRectF(0, 980, kPageWidth, 20),
              QStringLiteral("Feito em ") + report.made.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm")), 12, false,
              Qt::AlignHCenter);

    page.begin(1);
    TPainelMetas view(owner);
    view.showPanel(panel);
    view.renderPanel(painter, page.pageRect());

    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        const IndicatorPage& p = report.pages.at(i);
        page.begin(int(i) + 2);
        page.text(QRectF(0, kHeader, kPageWidth, 24), p.area + QStringLiteral(" — ") + p.tile.title, 18, true);
        // Only what the tile has is listed: an incomplete tile with a goal shows the goal alone.
        QStringList figures;
        if (p.tile.value)
            figures << panel.month.toString(u"MM/yyyy") + QStringLiteral(": ") + p.tile.text;
        if (p.tile.goal)
            figures << QStringLiteral("meta ") + goalText(p.tile);
        if (const QString difference = differenceText(p.tile); !difference.isEmpty())
            figures << difference;
        if (const QString status = statusText(p.tile); !status.isEmpty())
            figures << status;
        page.text(QRectF(0, kHeader + 26, kPageWidth, 20), figures.join(QStringLiteral(" · ")), 13, false);
        // No monthly window means the tile is incomplete, so the reason takes the charts' place.
        if (!p.monthly) {
            page.text(QRectF(0, kHeader + 56, kPageWidth, 20), incompleteNote(p.tile.reason), 13, true, Qt::AlignLeft,
                      true);
            continue;
        }
        page.chart(kHeader + 56, *p.monthly);
        const QString days = QStringLiteral("Dias de ") + panel.month.toString(u"MM/yyyy");
        // Three cases: the chart, the reason it is not whole, or nothing at all for an indicator
        // without a daily window.
        if (p.daily) {
            page.text(QRectF(0, kHeader + 64 + kChartHeight, kPageWidth, 20), days, 13, true);
            page.chart(kHeader + 90 + kChartHeight, *p.daily);
        } else if (!p.dailyReason.isEmpty()) {
            page.text(QRectF(0, kHeader + 64 + kChartHeight, kPageWidth, 20),
                      days + QStringLiteral(": ") + incompleteNote(p.dailyReason), 13, true, Qt::AlignLeft, true);
        }
    }
}

bool writePdf(const Report& report, const QString& path, QWidget* owner, QString* error) {
    // the document is made in memory, its outline added there, and only then written to its file, whole
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so the document is finished before its bytes are
        // read below.
        QPdfWriter pdf(&document);
        pdf.setCreator(QStringLiteral("Gestão por Indicadores"));
        pdf.setTitle(QStringLiteral("Relatório do mês %1 - %2")
                         .arg(report.panel.month.toString(u"MM/yyyy"), report.panel.companyName));
        // Resolution and margins must be set before `paint`, where the scale is taken from the
        // painter's viewport; the 10 mm margins are those the layout size is made for.
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
        paint(report, pdf, owner);
    }
    QList<OutlineEntry> outline{{QStringLiteral("Capa"), 0, {}}, {QStringLiteral("Painel de Metas"), 1, {}}};
    int page = 2;
    for (const Area& area : report.panel.areas) {
        // An area with links only has no page, and an entry for it would point at the next area's.
        if (area.tiles.isEmpty())
            continue;
        // The area's entry opens its first tile's page: areas of 3 and 2 tiles take pages 2 to 4
        // and 5 to 6, counted from 0.
        OutlineEntry entry{area.name, page, {}};
        for (const Tile& tile : area.tiles)
            entry.children.append({tile.title, page++, {}});
        outline.append(entry);
    }
    QByteArray bytes = document.data();
    // Without an outline nothing is written to `path`, and the caller gets the reason if it passed
    // `error`.
    if (!addPdfOutline(bytes, outline)) {
        if (error)
            *error = WholeFile::failure(path, QStringLiteral("o índice do documento não pôde ser montado"));
        return false;
    }
    return WholeFile::write(path, bytes, error);
}

} // namespace MonthReport
