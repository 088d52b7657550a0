/*
 * Lists the result of a statement in a grid that can be reordered, searched, totalled and
 * exported. Data passes from QueryTableModel through GridModel, which formats the cells, to a
 * filtering proxy that the table view shows, so a row number from the view must be mapped back
 * before its text is read. The statement runs in listBy, reached by title clicks and by
 * DBGrid1TitleClick, which keeps the mark on the title in step with what was listed. Totals, CSV
 * and spreadsheet take their rows from shownRows and so follow the search text.
 */
#include "grid_window.h"

#include "core/Generic.h"
#include "core/chart/chart_color.h"
#include "core/db/connection.h"
#include "core/db/query_model.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "core/whole_file.h"
#include "framework/file_chooser.h"
#include "framework/guard.h"
#include "framework/session.h"
#include "framework/spreadsheet.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>

using namespace gi;

// Column titles painted in their own colours, centred.
class TitleHeader : public QHeaderView {
public:
    explicit TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        // A header that replaces the table's own is not clickable by default; without this,
        // sectionClicked would not fire and no title could reorder the listing.
        setSectionsClickable(true);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignCenter);
    }
    // -1 matches no section, so no title is marked before the first listing or after one that
    // failed.
    int highlighted = -1;
    bool descending = false; // the highlighted column lists from its last value down

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const std::uint32_t colour =
            logicalIndex == highlighted ? TGridWindow::kOrderedTitleColour : TGridWindow::kTitleColour;
        painter->fillRect(rect, colorFromWin(colour));
        painter->setPen(QColor(160, 160, 160));
        // drawRect with a 1-pixel pen draws one pixel beyond the width and height it is given; the
        // rectangle is shrunk so that the border stays inside the section.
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
    m_shown = new QSortFilterProxyModel(this);
    m_shown->setSourceModel(m_gridModel);
    // -1 makes the search look in all the columns: a row stays when one of its shown texts
    // contains the search text.
    m_shown->setFilterKeyColumn(-1);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_grid->setModel(m_shown);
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
    // The widths are set this late because the sections exist only once the model is in place, and
    // titleWidth measures with the header font set just above.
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

// Needs a current session. The connection is asked for at each listing and not kept by the window.
Connection& TGridWindow::connection() const {
    return Session::current()->db();
}

// The width at which no column is cut off. With the row header at 12, a frame of 1 and columns of
// 80 and 120, that is 12 + 2 + 18 + 200 = 232.
int TGridWindow::columnsWidth() const {
    int width = m_grid->verticalHeader()->width() + 2 * m_grid->frameWidth() + 18; // room for the scroll bar
    for (int i = 0; i < m_gridModel->columnCount(); ++i)
        width += m_grid->columnWidth(i);
    return width;
}

// Of the 10 pixels added, 6 are the insets and the border on both sides, and 4 are left over as
// air around the title.
int TGridWindow::titleWidth(int position) const {
    // the title is drawn 2 pixels in from each edge of its section, inside a 1-pixel border
    return QFontMetrics(m_header->font()).horizontalAdvance(m_gridModel->columns().at(position).title) + 10;
}

void TGridWindow::fitColumns() {
    for (int i = 0; i < m_gridModel->columnCount(); ++i) {
        // Kept before resizeColumnToContents overwrites it, since that call can also narrow a
        // column. Given 80, with a title needing 95 and contents needing 60, the column ends at
        // 95.
        const int given = m_grid->columnWidth(i);
        m_grid->resizeColumnToContents(i);
        m_grid->setColumnWidth(i, std::max({given, titleWidth(i), m_grid->columnWidth(i)}));
    }
}

// A width of 0 or less opens the window as wide as its columns. The value is also kept, because
// the first listing uses it again as a least width.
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

// By default every title reorders the listing; a derived window overrides this to exclude some of
// its columns.
bool TGridWindow::ignoresTitleClick(int /*position*/) const {
    return false;
}

// Makes the same choice as TitleHeader::paintSection; the two must change together, or the colour
// told here differs from the one painted.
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
        // One item that is not a bare column name makes the whole clause irreversible: "ORDER BY
        // A,B DESC" gives an empty result because "B DESC" holds a space, and so do a qualified
        // name such as "T.A" and a column given by its number.
        if (!column.match(c).hasMatch())
            return {};
        c += QStringLiteral(" DESC");
    }
    return QStringLiteral(" ORDER BY ") + columns.join(u',');
}
} // namespace

// Clicks on one title alternate: the first lists in the clause's own order, the second descending,
// the third in its own order again. A column whose clause cannot be reversed is simply listed
// again the same way.
void TGridWindow::titleClicked(int position) {
    const bool reverse = position == m_orderedColumn && !m_descending &&
                         !descendingOrder(m_gridModel->columns().value(position).orderBy).isEmpty();
    listBy(position, reverse);
}

// Unlike a click, this never reverses: calling it again for the same column repeats the listing in
// the clause's own order.
void TGridWindow::DBGrid1TitleClick(int position) {
    listBy(position, false);
}

void TGridWindow::listBy(int position, bool descending) {
    if (position < 0 || position >= m_gridModel->columns().size() || ignoresTitleClick(position))
        return;
    // The marks are taken off before the query runs, so that a failed listing leaves no title
    // marked and the next click on that title starts again in the clause's own order.
    m_header->highlighted = -1;
    m_orderedColumn = -1;
    m_descending = false;
    m_header->descending = false;
    m_header->viewport()->update();
    m_sql.Clear();
    for (const QString& line : baseStatement())
        m_sql.Add(line);
    // The order clause has to come after all the lines of the base statement. A column without one
    // still lists, in whatever order the statement gives, and its title is marked all the same.
    const QString order = m_gridModel->columns().at(position).orderBy;
    if (!order.isEmpty())
        m_sql.Add(descending ? descendingOrder(order) : order);
    try {
        // The text of a reversed clause is never empty here, since titleClicked asks for a
        // descending listing only after checking that descendingOrder gives one.
        m_model->open(connection(), m_sql.text());
    } catch (...) {
        m_model->clear(); // the grid stays empty
        // Passed on to the caller, which skips the marks, the fitting of widths and
        // shownRowsChanged below.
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
        // Measured after fitColumns, as columnsWidth reads the fitted widths. An opening width of
        // 600, columns needing 750 and a caption needing 500 give 750, cut to 700 on a screen 700
        // wide; a window that is already wider is left alone.
        int wanted = std::max({m_openingWidth, columnsWidth(), captionWidth(windowTitle())});
        if (const QScreen* screen = this->screen())
            wanted = std::min(wanted, screen->availableGeometry().width());
        if (wanted > width())
            resize(wanted, height());
    }
    // The hook runs before the signal, so whatever it changes is in place when the receivers of
    // shownRowsChanged read the rows.
    afterListing();
    emit shownRowsChanged();
}

// The text is matched literally, so "." and "*" are ordinary characters, and against the cells as
// shown: an amount is found as "1,416.80", not "1416.80". An empty text brings all rows back.
void TGridWindow::setSearchText(const QString& text) {
    m_shown->setFilterFixedString(text);
    emit shownRowsChanged();
}

QList<int> TGridWindow::shownRows() const {
    // The view fetches rows only as it is scrolled. Without reading the rest here, totals and
    // exports would cover just the part loaded so far.
    while (m_shown->canFetchMore({}))
        m_shown->fetchMore({});
    QList<int> out;
    out.reserve(m_shown->rowCount());
    // The numbers returned are rows of GridModel, to be passed to its text() and not to the proxy,
    // where a search shifts them: with rows 0 and 5 left, the proxy knows them as 0 and 1.
    for (int r = 0; r < m_shown->rowCount(); ++r)
        out << m_shown->mapToSource(m_shown->index(r, 0)).row();
    return out;
}

int TGridWindow::listingRow(const QModelIndex& shown) const {
    return m_shown->mapToSource(shown).row();
}

namespace {
// A number as a grid shows it ("-12,345.67"), or nothing for an empty cell or a text.
std::optional<double> shownNumber(QString text) {
    text.remove(u',');
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

int decimalsShown(const QString& text) {
    // "1,416.80" has 8 characters with the point at index 5, which gives 8 - 5 - 1 = 2.
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}
} // namespace

QString TGridWindow::totalsLine() const {
    const QList<int> shown = shownRows();
    QString line = shown.size() == 1 ? QStringLiteral("1 registro")
                                     : formatNumber(static_cast<double>(shown.size()), QStringLiteral("#,##0")) +
                                           QStringLiteral(" registros");
    QStringList totals;
    const QList<GridColumn>& cols = m_gridModel->columns();
    // Counted beforehand because it decides the wording: a single total stands alone, while two or
    // more each follow their column's title.
    qsizetype totalled = 0;
    for (const GridColumn& c : cols)
        totalled += c.isTotalled() ? 1 : 0;
    for (int c = 0; c < cols.size(); ++c) {
        if (!cols.at(c).isTotalled())
            continue;
        // summed in units of 1/10000 as the cells read in decimal, so that cents add up exactly
        std::int64_t sum = 0;
        int decimals = 0;
        for (const int r : shown) {
            const QString text = m_gridModel->text(r, c);
            if (const std::optional<double> value = shownNumber(text)) {
                sum += FixedPoint::fromDouble(*value);
                decimals = std::max(decimals, decimalsShown(text));
            }
        }
        // Without a mask of its own, a column takes as many decimals as its most precise cell:
        // "1.5" and "2.25" total "3.75". Four is the limit, as the sum holds no finer digits.
        QString mask = cols.at(c).displayFormat;
        if (mask.isEmpty())
            mask = decimals > 0 ? QStringLiteral("#,##0.") + QString(std::min(decimals, 4), u'0')
                                : QStringLiteral("#,##0");
        const QString amount = formatNumber(FixedPoint::toDouble(sum), mask);
        totals << (totalled == 1 ? amount : cols.at(c).title + u' ' + amount);
    }
    if (!totals.isEmpty())
        line += QStringLiteral(" · Total: ") + totals.join(QStringLiteral(" · "));
    return line;
}

void TGridWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        // Set before FormActivate runs, so that a show event arriving meanwhile, or a later one
        // after the window was hidden, does not activate it a second time.
        m_activated = true;
        runGuarded([this] { FormActivate(); });
    }
}

QList<QStringList> TGridWindow::rows() const {
    QList<QStringList> out;
    QStringList titles;
    for (const GridColumn& c : m_gridModel->columns())
        titles << c.title;
    // The titles are always row 0, even for an empty listing; csv() relies on that to tell them
    // from the data.
    out << titles;
    for (const int r : shownRows()) {
        QStringList row;
        for (int c = 0; c < m_gridModel->columnCount(); ++c)
            row << m_gridModel->text(r, c);
        out << row;
    }
    return out;
}

QString TGridWindow::csv() const {
    const QList<QStringList> listing = rows();
    const QList<GridColumn>& cols = m_gridModel->columns();
    QString text;
    for (qsizetype r = 0; r < listing.size(); ++r) {
        QStringList fields;
        for (qsizetype c = 0; c < listing.at(r).size(); ++c) {
            // Row 0 is kept out of the number test so that a title made of digits stays a title.
            // In a column of numbers, a cell that is empty or holds a text is written through
            // csvField like the others.
            const QString& cell = listing.at(r).at(c);
            // a number as a spreadsheet reads it: "1416.80", not the text "1,416.80"
            const bool number = r > 0 && cols.at(c).isNumber() && shownNumber(cell);
            fields << (number ? QString(cell).remove(u',').trimmed() : csvField(cell));
        }
        text += fields.join(u',') + u'\n';
    }
    return text;
}

bool TGridWindow::saveCsv(const QString& path, QString* error) const {
    return WholeFile::write(path, csv().toUtf8(), error);
}

Spreadsheet TGridWindow::spreadsheet() const {
    Spreadsheet sheet;
    sheet.titleLines << windowTitle();
    const QList<GridColumn>& cols = m_gridModel->columns();
    for (int c = 0; c < cols.size(); ++c) {
        sheet.columnTitles << cols.at(c).title;
        sheet.numberFormats << cols.at(c).displayFormat;
        // Whole-number division: a column 80 pixels wide gives 11.
        sheet.columnWidths << m_grid->columnWidth(c) / 7;
    }
    const QString dateFormat = Generic::displayDateFormat();
    for (const int r : shownRows()) {
        QVariantList cells;
        for (int c = 0; c < cols.size(); ++c) {
            const QString text = m_gridModel->text(r, c);
            // At most one of the two gets a value. A column of numbers is never tried as a date,
            // and elsewhere only a text exactly as long as a full date in the display format is,
            // so that shorter codes stay text. 31 December gives that length because its day and
            // month both take two digits.
            std::optional<double> number;
            std::optional<QDate> date;
            if (cols.at(c).isNumber())
                number = shownNumber(text);
            else if (text.size() == formatDate(QDate(2000, 12, 31), dateFormat).size())
                date = parseDate(text, dateFormat);
            if (number)
                cells << *number;
            else if (date)
                cells << *date;
            else
                cells << text;
        }
        sheet.rows << cells;
    }
    return sheet;
}

bool TGridWindow::saveSpreadsheet(const QString& path, QString* error) const {
    return spreadsheet().write(path, error);
}

void TGridWindow::copySelection() const {
    QList<int> selected;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedRows())
        selected << listingRow(index);
    // The selection comes in the order the rows were picked; sorting by row number puts the copy
    // back in listing order.
    std::sort(selected.begin(), selected.end());
    // With nothing selected the clipboard keeps what it held, instead of receiving a lone line of
    // titles.
    if (selected.isEmpty())
        return;
    // pasted into a spreadsheet or a mail, the rows keep their column titles
    QStringList titles;
    for (const GridColumn& c : m_gridModel->columns())
        titles << c.title;
    QStringList lines{titles.join(u'\t')};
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
    QAction* sheet = menu.addAction(QStringLiteral("Exportar para planilha…"));
    // The position arrives in the coordinates of the grid's viewport, hence the mapping from
    // there. exec waits for the choice and returns null when the menu is dismissed, which matches
    // none of the branches below.
    QAction* chosen = menu.exec(m_grid->viewport()->mapToGlobal(pos));
    if (chosen == copy) {
        copySelection();
    } else if (chosen == save) {
        const QString path = FileChooser::saveFileName(
            this, QStringLiteral("Salvar listagem"),
            FileChooser::nameFor(windowTitle(), QStringLiteral("listagem"), QStringLiteral("csv")),
            QStringLiteral("CSV (*.csv)"));
        // An empty path means the dialog was cancelled: nothing is written and no message appears.
        if (QString error; !path.isEmpty() && !saveCsv(path, &error))
            Messages::error(error);
    } else if (chosen == sheet) {
        const QString path = FileChooser::saveFileName(
            this, QStringLiteral("Exportar para planilha"),
            FileChooser::nameFor(windowTitle(), QStringLiteral("listagem"), QStringLiteral("xlsx")),
            QStringLiteral("Planilha (*.xlsx)"));
        QString error;
        if (!path.isEmpty() && !saveSpreadsheet(path, &error))
            Messages::error(error);
    }
}
