/*
 * Writes a Sheet to an .xlsx file with libxlsxwriter. writeXlsx switches numeric formatting to the
 * C locale for the whole write and creates the workbook. It builds the formats once with
 * makeFormats, then writeSheet sets column widths and writes the bold title row, followed by the
 * data rows one row lower. A write error stops further writing, but the workbook is still closed,
 * and a file closed after a write error is removed.
 */
#include "platform/sheets/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <locale.h>
#include <xlsxwriter.h>

namespace {

// libxlsxwriter prints numbers with the C library, in the locale Qt set from the system;
// a decimal comma there would corrupt every number in the file.
class CNumbers {
public:
    // duplocale copies the global locale and newlocale replaces only its numeric category with C,
    // so other categories stay as they were; uselocale applies the result to this thread alone and
    // returns the setting to restore.
    CNumbers() : c_(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))) {
        previous_ = uselocale(c_);
    }
    // The previous locale is restored before the C one is freed, so the thread is never left using
    // a freed locale.
    ~CNumbers() {
        uselocale(previous_);
        if (c_)
            freelocale(c_);
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

// Built once per workbook and shared by every cell; numbers has one entry per Sheet column, in
// column order, so writeCell can index it by column.
struct Formats {
    lxw_format* title;
    lxw_format* date;
    std::vector<lxw_format*> numbers; // per column; null: General
};

// Each column with a numberFormat gets a format of its own: columns with "" and "#,##0.00" give
// numbers {null, format}. All dates share one format.
Formats makeFormats(lxw_workbook* book, const Sheet& sheet) {
    Formats formats{.title = workbook_add_format(book), .date = workbook_add_format(book)};
    format_set_bold(formats.title);
    format_set_num_format(formats.date, "yyyy-mm-dd");
    for (const SheetColumn& column : sheet.columns) {
        lxw_format* number = nullptr;
        if (!column.numberFormat.isEmpty()) {
            number = workbook_add_format(book);
            format_set_num_format(number, column.numberFormat.toUtf8().constData());
        }
        formats.numbers.push_back(number);
    }
    return formats;
}

// Text goes through worksheet_write_string, so "=1+1" or "007" stays text. A number takes its
// column's format, or General when that is null, which needs column below the column count, as
// writeSheet ensures. An empty cell writes nothing and reports success.
lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const SheetCell& cell,
                    const Formats& formats) {
    if (const auto* text = std::get_if<QString>(&cell))
        return worksheet_write_string(sheet, row, column, text->toUtf8().constData(), nullptr);
    if (const auto* number = std::get_if<double>(&cell))
        return worksheet_write_number(sheet, row, column, *number, formats.numbers[column]);
    if (const auto* date = std::get_if<QDate>(&cell)) {
        // Only the date fields are set, so the time written is midnight.
        lxw_datetime day{.year = date->year(), .month = date->month(), .day = date->day()};
        return worksheet_write_datetime(sheet, row, column, &day, formats.date);
    }
    return LXW_NO_ERROR;
}

// Writing stops at the first error, leaving later columns and rows unwritten.
lxw_error writeSheet(lxw_worksheet* worksheet, const Sheet& sheet, const Formats& formats) {
    lxw_error error = LXW_NO_ERROR;
    const std::vector<double> widths = columnWidths(sheet);
    for (lxw_col_t c = 0; c < sheet.columns.size() && !error; ++c) {
        error = worksheet_set_column(worksheet, c, c, widths[c], nullptr);
        if (!error)
            error = worksheet_write_string(
                worksheet, 0, c, sheet.columns[c].title.toUtf8().constData(), formats.title);
    }
    for (lxw_row_t r = 0; r < sheet.rows.size() && !error; ++r) {
        const std::vector<SheetCell>& row = sheet.rows[r];
        // Cells past the column count are dropped, and a short row leaves its last cells empty.
        // Data row r goes to sheet row r + 1, below the titles.
        for (lxw_col_t c = 0; c < row.size() && c < sheet.columns.size() && !error; ++c)
            error = writeCell(worksheet, r + 1, c, row[c], formats);
    }
    return error;
}

} // namespace

QString writeXlsx(const Sheet& sheet, const QString& path) {
    // The guard lives until return, so it also covers workbook_close, where the file's numbers are
    // actually printed.
    const CNumbers numbers;
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return QStringLiteral("无法写入文件 %1：内存不足").arg(QDir::toNativeSeparators(path));
    lxw_error error =
        writeSheet(workbook_add_worksheet(book, nullptr), sheet, makeFormats(book, sheet));
    // The workbook is closed even after a write error, so it is freed either way.
    const lxw_error closed = workbook_close(book); // writes the file and frees the workbook
    if (!error && !closed)
        return {};
    // After a failed close no removal is tried; after a successful close that followed a write
    // error, the file on disk is incomplete and is deleted.
    if (!closed)
        QFile::remove(path);
    // A write error is reported in preference to a close error.
    return QStringLiteral("无法写入文件 %1：%2")
        .arg(QDir::toNativeSeparators(path),
             QString::fromUtf8(lxw_strerror(error ? error : closed)));
}
