/*
 * Builds export sheets from a result: headings and number formats from the columns, then cells
 * typed by each column's kind through sheetCell. resultSheet reads the rows of one query and finds
 * each column's field in the record once, by name; memorySheet reads through MemoryTable::value,
 * so calculated fields are exported too.
 */
#include "platform/results/ResultSheet.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

SheetColumn sheetColumn(const ResultColumn& column) {
    // Money without a mask shows two decimals, as in the grid.
    const bool plainMoney = column.kind == ValueKind::Money && column.mask.isEmpty();
    // A money column without a mask gets "0.00"; any other column gets its own mask, which may be
    // empty.
    return {.title = column.heading(),
            .numberFormat = plainMoney ? QStringLiteral("0.00") : column.mask};
}

// A value of the column's kind (as columnValue gives it) as a cell.
SheetCell sheetCell(const ResultColumn& column, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (column.kind) {
    case ValueKind::Money:
        return value.value<Money>().toDouble();
    case ValueKind::Quantity:
    case ValueKind::Price:
        return value.toDouble();
    case ValueKind::Date:
        // An invalid date becomes an empty cell, not text.
        if (value.toDate().isValid())
            return value.toDate();
        return {};
    case ValueKind::YesNo:
        // Yes/no goes out as 是 or 否 through valueText, as the grid shows it.
        return valueText(column, value);
    case ValueKind::Text:
        break;
    }
    return value.toString();
}

Sheet titledSheet(const ResultColumns& columns) {
    Sheet sheet;
    for (const ResultColumn& column : columns)
        sheet.columns.push_back(sheetColumn(column));
    return sheet;
}

} // namespace

Sheet resultSheet(const ResultColumns& columns, const Sql::Statement& statement) {
    Sheet sheet = titledSheet(columns);
    if (statement.text.isEmpty())
        return sheet;
    QSqlQuery rows = Sql::exec(statement);
    std::vector<int> fields;
    for (const ResultColumn& column : columns)
        fields.push_back(rows.record().indexOf(column.field));
    // Each stored value passes through columnValue first, as in the grid.
    while (rows.next()) {
        std::vector<SheetCell>& cells = sheet.rows.emplace_back();
        for (size_t i = 0; i < columns.size(); ++i)
            cells.push_back(sheetCell(columns[i], columnValue(columns[i], rows.value(fields[i]))));
    }
    return sheet;
}

Sheet memorySheet(const MemoryTable& table, const ResultColumns& columns) {
    Sheet sheet = titledSheet(columns);
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<SheetCell>& cells = sheet.rows.emplace_back();
        for (const ResultColumn& column : columns)
            cells.push_back(sheetCell(column, table.value(row, column.field)));
    }
    return sheet;
}
