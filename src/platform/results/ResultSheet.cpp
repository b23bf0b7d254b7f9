#include "platform/results/ResultSheet.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

SheetColumn sheetColumn(const ResultColumn& column) {
    // Money without a mask shows two decimals, as in the grid.
    const bool plainMoney = column.kind == ValueKind::Money && column.mask.isEmpty();
    return {.title = column.heading(),
            .numberFormat = plainMoney ? QStringLiteral("0.00") : column.mask};
}

SheetCell sheetCell(const ResultColumn& column, const QVariant& stored) {
    const QVariant value = columnValue(column, stored);
    if (value.isNull())
        return {};
    switch (column.kind) {
    case ValueKind::Money:
        return value.value<Money>().toDouble();
    case ValueKind::Quantity:
    case ValueKind::Price:
        return value.toDouble();
    case ValueKind::Date:
        if (value.toDate().isValid())
            return value.toDate();
        return {};
    case ValueKind::Text:
        break;
    }
    return value.toString();
}

} // namespace

Sheet resultSheet(const ResultColumns& columns, const Sql::Statement& statement) {
    Sheet sheet;
    for (const ResultColumn& column : columns)
        sheet.columns.push_back(sheetColumn(column));
    if (statement.text.isEmpty())
        return sheet;
    QSqlQuery rows = Sql::exec(statement);
    std::vector<int> fields;
    for (const ResultColumn& column : columns)
        fields.push_back(rows.record().indexOf(column.field));
    while (rows.next()) {
        std::vector<SheetCell>& cells = sheet.rows.emplace_back();
        for (size_t i = 0; i < columns.size(); ++i)
            cells.push_back(sheetCell(columns[i], rows.value(fields[i])));
    }
    return sheet;
}
