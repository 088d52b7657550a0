#include "grid_window.h"

#include "core/chart/chart_color.h"
#include "core/db/connection.h"
#include "core/db/query_model.h"
#include "core/formats.h"
#include "framework/guard.h"
#include "framework/session.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTextStream>

using namespace gi;

// Column titles painted in their own colours, centred.
class TitleHeader : public QHeaderView {
public:
    explicit TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setSectionsClickable(true);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignCenter);
    }
    int highlighted = -1;
    bool descending = false; // the highlighted column lists from its last value down

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const std::uint32_t colour =
            logicalIndex == highlighted ? TGridWindow::kOrderedTitleColour : TGridWindow::kTitleColour;
        painter->fillRect(rect, colorFromWin(colour));
        painter->setPen(QColor(160, 160, 160));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->setPen(Qt::black);
        QString title = model()->headerData(logicalIndex, Qt::Horizontal).toString();
        if (logicalIndex == highlighted && descending)
            title += QStringLiteral(" ▼");
        painter->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, title);
    }
};

TGridWindow::TGridWindow(QWidget* owner, QList<GridColumn> columns)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint) {
    m_model = new QueryTableModel();
    m_gridModel = new GridModel(m_model, std::move(columns), this);
    m_model->setParent(m_gridModel); // the listing goes with the grid's view of it
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_header = new TitleHeader(m_grid);
    m_grid->setHorizontalHeader(m_header);
    m_grid->setModel(m_gridModel);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->verticalHeader()->setFixedWidth(12);
    setGridColour(13828095);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    m_grid->setFont(f);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(11);
    m_header->setFont(titleFont);
    for (int i = 0; i < m_gridModel->columns().size(); ++i)
        m_grid->setColumnWidth(i, std::max(m_gridModel->columns().at(i).width, titleWidth(i)));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &TGridWindow::showContextMenu);
    connect(m_header, &QHeaderView::sectionClicked, this,
            [this](int position) { runGuarded([&] { titleClicked(position); }); });
}

TGridWindow::~TGridWindow() = default;

void TGridWindow::setGridColour(std::uint32_t colour) {
    m_grid->setStyleSheet(
        QStringLiteral("QTableView { background: %1; gridline-color: #B0B0B0; }").arg(colorFromWin(colour).name()));
}

Connection& TGridWindow::connection() const {
    return Session::current()->db();
}

int TGridWindow::columnsWidth() const {
    int width = m_grid->verticalHeader()->width() + 2 * m_grid->frameWidth() + 18; // room for the scroll bar
    for (int i = 0; i < m_gridModel->columnCount(); ++i)
        width += m_grid->columnWidth(i);
    return width;
}

int TGridWindow::titleWidth(int position) const {
    // the title is drawn 2 pixels in from each edge of its section, inside a 1-pixel border
    return QFontMetrics(m_header->font()).horizontalAdvance(m_gridModel->columns().at(position).title) + 10;
}

void TGridWindow::fitColumns() {
    for (int i = 0; i < m_gridModel->columnCount(); ++i) {
        const int given = m_grid->columnWidth(i);
        m_grid->resizeColumnToContents(i);
        m_grid->setColumnWidth(i, std::max({given, titleWidth(i), m_grid->columnWidth(i)}));
    }
}

void TGridWindow::setOpeningSize(int width, int height) {
    m_openingWidth = width;
    resize(width > 0 ? width : columnsWidth(), height);
}

namespace {
// Width the window manager needs for a caption: the text in a bold title font, the icon and three buttons.
int captionWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + 120;
}
} // namespace

bool TGridWindow::ignoresTitleClick(int /*position*/) const {
    return false;
}

std::uint32_t TGridWindow::titleColour(int position) const {
    return position == m_header->highlighted ? kOrderedTitleColour : kTitleColour;
}

namespace {
// " ORDER BY A,B" as " ORDER BY A DESC,B DESC"; empty for a clause that is not a plain list of columns.
QString descendingOrder(const QString& order) {
    static const QRegularExpression clause(QStringLiteral("^\\s*ORDER BY\\s+(.+?)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression column(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QRegularExpressionMatch m = clause.match(order);
    if (!m.hasMatch())
        return {};
    QStringList columns = m.captured(1).split(u',');
    for (QString& c : columns) {
        c = c.trimmed();
        if (!column.match(c).hasMatch())
            return {};
        c += QStringLiteral(" DESC");
    }
    return QStringLiteral(" ORDER BY ") + columns.join(u',');
}
} // namespace

void TGridWindow::titleClicked(int position) {
    const bool reverse = position == m_orderedColumn && !m_descending &&
                         !descendingOrder(m_gridModel->columns().value(position).orderBy).isEmpty();
    listBy(position, reverse);
}

void TGridWindow::DBGrid1TitleClick(int position) {
    listBy(position, false);
}

void TGridWindow::listBy(int position, bool descending) {
    if (position < 0 || position >= m_gridModel->columns().size() || ignoresTitleClick(position))
        return;
    m_header->highlighted = -1;
    m_orderedColumn = -1;
    m_descending = false;
    m_header->descending = false;
    m_header->viewport()->update();
    m_sql.Clear();
    for (const QString& line : baseStatement())
        m_sql.Add(line);
    const QString order = m_gridModel->columns().at(position).orderBy;
    if (!order.isEmpty())
        m_sql.Add(descending ? descendingOrder(order) : order);
    try {
        m_model->open(connection(), m_sql.text());
    } catch (...) {
        m_model->clear(); // the grid stays empty
        throw;
    }
    m_header->highlighted = position;
    m_header->descending = descending;
    m_orderedColumn = position;
    m_descending = descending;
    m_header->viewport()->update();
    if (!m_fitted) {
        // once, on the rows of the first listing: later orderings show the same rows and keep the widths; a given
        // opening width is a least width, the window widening to its columns (within the screen)
        m_fitted = true;
        fitColumns();
        int wanted = std::max({m_openingWidth, columnsWidth(), captionWidth(windowTitle())});
        if (const QScreen* screen = this->screen())
            wanted = std::min(wanted, screen->availableGeometry().width());
        if (wanted > width())
            resize(wanted, height());
    }
    afterListing();
}

void TGridWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        runGuarded([this] { FormActivate(); });
    }
}

QList<QStringList> TGridWindow::rows() const {
    while (m_gridModel->canFetchMore({}))
        m_gridModel->fetchMore({});
    QList<QStringList> out;
    QStringList titles;
    for (const GridColumn& c : m_gridModel->columns())
        titles << c.title;
    out << titles;
    for (int r = 0; r < m_gridModel->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_gridModel->columnCount(); ++c)
            row << m_gridModel->text(r, c);
        out << row;
    }
    return out;
}

QString TGridWindow::csv() const {
    QString text;
    for (const QStringList& row : rows()) {
        QStringList fields;
        for (const QString& f : row)
            fields << csvField(f);
        text += fields.join(u',') + u'\n';
    }
    return text;
}

bool TGridWindow::saveCsv(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream(&file) << csv();
    return true;
}

void TGridWindow::copySelection() const {
    QList<int> selected;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedRows())
        selected << index.row();
    std::sort(selected.begin(), selected.end());
    QStringList lines;
    for (const int r : selected) {
        QStringList cells;
        for (int c = 0; c < m_gridModel->columnCount(); ++c)
            cells << m_gridModel->text(r, c);
        lines << cells.join(u'\t');
    }
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

void TGridWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TGridWindow::showContextMenu(const QPoint& pos) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Copiar linhas selecionadas"));
    QAction* save = menu.addAction(QStringLiteral("Salvar listagem como CSV..."));
    QAction* chosen = menu.exec(m_grid->viewport()->mapToGlobal(pos));
    if (chosen == copy) {
        copySelection();
    } else if (chosen == save) {
        const QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Salvar listagem"),
                                         windowTitle() + QStringLiteral(".csv"), QStringLiteral("CSV (*.csv)"));
        if (!path.isEmpty() && !saveCsv(path))
            Messages::error(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
    }
}
