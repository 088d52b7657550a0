#include "spreadsheet.h"

#include "core/c_numbers.h"
#include "core/whole_file.h"

#include <QDate>
#include <QFile>

#include <xlsxwriter.h>

#include <ctime>
#include <memory>

namespace {

// The mask as the spreadsheet reads it: sections and "#,##0.00" are the same; what the program shows literally
// outside the digits (a " %", a currency sign) is quoted.
QByteArray excelFormat(const QString& mask) {
    // Quoting keeps Excel from acting on a literal character. With "#,##0.00%" the result is
    // #,##0.00"%", so 12.5 shows as 12.50%; an unquoted percent sign would multiply it by 100.
    QString out;
    for (const QChar c : mask) {
        if (QStringLiteral("#0,.;").contains(c))
            out += c;
        else
            out += u'"' + QString(c) + u'"';
    }
    return out.toUtf8();
}

} // namespace

bool Spreadsheet::write(const QString& path, QString* error) const {
    // the library writes the file by its name: a name beside the target, renamed over it once whole
    return gi::WholeFile::writeByPath(
        path, [this](const QString& temporaryPath, QString& why) { return writeTo(temporaryPath, why); }, error);
}

bool Spreadsheet::writeTo(const QString& path, QString& error) const {
    auto fail = [&](const QString& why) {
        error = why;
        return false;
    };
    const QByteArray file = QFile::encodeName(path);
    // libxlsxwriter writes its numbers with printf: "75,5" under a Brazilian locale, which a spreadsheet reads as 75
    const gi::CNumbersScope cNumbers;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE; // rows go out as they are written: long listings stay small in memory
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> book(workbook_new_opt(file.constData(), &options),
                                                                [](lxw_workbook* b) {
                                                                    if (b)
                                                                        workbook_close(b);
                                                                });
    if (!book)
        return fail(QStringLiteral("o arquivo não pôde ser criado"));
    // the workbook's creation time, the only moment in the file: SOURCE_DATE_EPOCH when given, so that the same
    // listing gives the same bytes (reproducible files, comparable in tests); otherwise now
    lxw_doc_properties properties{};
    bool epochGiven = false;
    const qlonglong epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&epochGiven);
    properties.created = epochGiven && epoch > 0 ? static_cast<time_t>(epoch) : std::time(nullptr);
    workbook_set_properties(book.get(), &properties);
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), nullptr);
    lxw_format* bold = workbook_add_format(book.get());
    format_set_bold(bold);
    lxw_format* date = workbook_add_format(book.get());
    format_set_num_format(date, "dd/mm/yyyy");
    QList<lxw_format*> numberFormat;
    for (int c = 0; c < columnTitles.size(); ++c) {
        lxw_format* format = nullptr;
        if (c < numberFormats.size() && !numberFormats.at(c).isEmpty()) {
            format = workbook_add_format(book.get());
            format_set_num_format(format, excelFormat(numberFormats.at(c)).constData());
        }
        numberFormat << format;
        const int width = c < columnWidths.size() ? columnWidths.at(c) : 0;
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::max<double>(width, columnTitles.at(c).size() + 2), nullptr);
    }
    lxw_row_t row = 0;
    for (const QString& line : titleLines)
        worksheet_write_string(sheet, row++, 0, line.toUtf8().constData(), bold);
    if (!titleLines.isEmpty())
        ++row; // a blank line between the titles and the table
    for (int c = 0; c < columnTitles.size(); ++c)
        worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), columnTitles.at(c).toUtf8().constData(), bold);
    ++row;
    for (const QVariantList& cells : rows) {
        for (int c = 0; c < cells.size(); ++c) {
            const QVariant& cell = cells.at(c);
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.typeId() == QMetaType::Double) {
                worksheet_write_number(sheet, row, col, cell.toDouble(), numberFormat.value(c));
            } else if (cell.typeId() == QMetaType::QDate) {
                const QDate d = cell.toDate();
                lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(sheet, row, col, &when, date);
            } else if (!cell.toString().isEmpty()) {
                worksheet_write_string(sheet, row, col, cell.toString().toUtf8().constData(), nullptr);
            }
        }
        ++row;
    }
    const lxw_error result = workbook_close(book.release());
    if (result != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(result)));
    return true;
}
