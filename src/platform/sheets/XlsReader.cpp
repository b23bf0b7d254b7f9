/*
 * Reads the first worksheet of a legacy .xls file through FreeXL into SheetValues. XlsFile ties
 * the FreeXL handle to a scope. readXls opens the file, selects sheet 0 and asks for its
 * dimensions, then walks every row and column in order. It turns each FreeXL cell into a QVariant
 * with cellValue and hands it to a SheetBuilder, which drops the empty ones. Any failed FreeXL
 * call ends the read with an error value instead of rows.
 */
#include "platform/sheets/SheetBuilder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <freexl.h>

namespace {

// An open .xls file, closed when it goes out of scope.
class XlsFile {
public:
    // The result of the open is stored, not thrown, so callers must check opened() before using
    // handle().
    explicit XlsFile(const QString& path)
        : opened_(freexl_open(QFile::encodeName(path).constData(), &handle_)) {}
    ~XlsFile() {
        if (handle_)
            freexl_close(handle_);
    }
    // Copying would leave two objects that each close the same handle.
    XlsFile(const XlsFile&) = delete;
    XlsFile& operator=(const XlsFile&) = delete;

    int opened() const { return opened_; }
    const void* handle() const { return handle_; }

private:
    // handle_ is declared before opened_, so it is already null when freexl_open writes to it;
    // with the fields swapped, this default would overwrite the opened handle.
    const void* handle_ = nullptr;
    int opened_;
};

// Both kinds of number come out as double. FreeXL hands dates and times over as text, which is
// parsed back: a date as ISO, a date-time with a space between its date and time. Any type not
// listed gives an invalid QVariant, which SheetBuilder::set skips.
QVariant cellValue(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return double(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(cell.value.text_value);
    case FREEXL_CELL_DATE:
        return QDate::fromString(QString::fromUtf8(cell.value.text_value), Qt::ISODate);
    case FREEXL_CELL_DATETIME:
        return QDateTime::fromString(QString::fromUtf8(cell.value.text_value),
                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case FREEXL_CELL_TIME:
        return QTime::fromString(QString::fromUtf8(cell.value.text_value), Qt::ISODate);
    }
    return {};
}

} // namespace

// Existence is checked first so a missing file gets its own message, apart from a file FreeXL
// cannot parse.
SheetValues readXls(const QString& path) {
    if (!QFileInfo::exists(path))
        return missingFile(path);
    const XlsFile file(path);
    unsigned int rows = 0;
    unsigned short columns = 0;
    // The calls short-circuit in order: sheet 0 is selected only after a successful open, and its
    // dimensions are asked only once it is selected.
    if (file.opened() != FREEXL_OK ||
        freexl_select_active_worksheet(file.handle(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(file.handle(), &rows, &columns) != FREEXL_OK)
        return unreadableFile(path, QStringLiteral("不是 Excel 文件，或文件已损坏"));
    SheetBuilder cells;
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            // One unreadable cell discards everything read so far; no partial sheet is returned.
            if (freexl_get_cell_value(file.handle(), row, column, &cell) != FREEXL_OK)
                return unreadableFile(path, QStringLiteral("文件已损坏"));
            cells.set(int(row), column, cellValue(cell));
        }
    }
    return cells.take();
}
