/*
 * Dispatches a read to the .xlsx or .xls reader by the file's suffix, gives bounds-checked access
 * to the cells read, and builds the rows and error values that both readers return.
 * SheetBuilder::set grows its rows only when a value arrives, so readers may place cells in any
 * order and each row ends at its last value.
 */
#include "platform/sheets/SheetBuilder.h"

#include <QDir>
#include <QFileInfo>

// Any position outside the stored rows, or past a row's last stored cell, yields an invalid
// QVariant, the same value an empty cell holds.
QVariant SheetValues::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= rows[row].size())
        return {};
    return rows[row][column];
}

// The suffix is lower-cased first, so "Book.XLSX" goes to readXlsx; any other suffix, or none,
// gives an error without opening the file.
SheetValues readSheet(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xlsx")
        return readXlsx(path);
    if (suffix == u"xls")
        return readXls(path);
    return unreadableFile(path, QStringLiteral("只能读取 .xlsx 和 .xls 文件"));
}

// Blanks return before any resize, so they never lengthen a row. A value at row 2, column 3 on an
// empty builder resizes rows to 3 and that row to 4 cells, the cells before it left invalid.
void SheetBuilder::set(int row, int column, const QVariant& value) {
    if (!value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return;
    if (row >= values_.rowCount())
        values_.rows.resize(row + 1);
    QVariantList& cells = values_.rows[row];
    if (column >= cells.size())
        cells.resize(column + 1);
    cells[column] = value;
}

SheetValues missingFile(const QString& path) {
    return {.error = QStringLiteral("找不到文件 %1").arg(QDir::toNativeSeparators(path))};
}

SheetValues unreadableFile(const QString& path, const QString& reason) {
    return {.error =
                QStringLiteral("无法读取文件 %1：%2").arg(QDir::toNativeSeparators(path), reason)};
}
