/*
 * Turns the rows read from a budget spreadsheet into budget lines. The first row holds the titles
 * and is skipped. Item names are resolved against the catalogue in one query, and quantities and
 * prices are parsed per row. Every problem is collected with its spreadsheet row number, and any
 * problem at all discards every line.
 */
#include "projects/ProjectBudgetImport.h"

#include "store/Decimal.h"

#include <QHash>
#include <QSqlQuery>

namespace {

struct CatalogueItem {
    QString code;
    QString size;
    QString unit;
};

QString cellText(const QVariantList& row, int column) {
    // A row shorter than the column asked for gives an empty text, since QList::value returns a
    // default for an index out of range.
    return row.value(column).toString().trimmed();
}

// The catalogue's first item of each name (by item code), in one query.
QHash<QString, CatalogueItem> itemsNamed(const QStringList& names) {
    QHash<QString, CatalogueItem> items;
    if (names.isEmpty())
        return items;
    QStringList marks;
    Sql::Params params;
    for (const QString& name : names) {
        // One placeholder per name keeps the names bound as values, whatever the names contain.
        marks << QStringLiteral("?");
        params << name;
    }
    QSqlQuery found =
        Sql::exec(QStringLiteral("SELECT 物品名称, 物品编号, 物品规格, 物品单位 FROM 物品资料表 "
                                 "WHERE 物品名称 IN (%1) ORDER BY 物品编号")
                      .arg(marks.join(QStringLiteral(", "))),
                  params);
    while (found.next())
        if (!items.contains(found.value(0).toString()))
            items.insert(
                found.value(0).toString(),
                {found.value(1).toString(), found.value(2).toString(), found.value(3).toString()});
    return items;
}

// A number cell: empty is no value; text must read as a number.
std::optional<std::optional<double>> numberCell(const QVariant& cell) {
    if (cell.isNull() || cell.toString().trimmed().isEmpty())
        return std::optional<double>();
    // Cells that are not text, such as numbers the spreadsheet stored, convert directly.
    if (cell.metaType() != QMetaType::fromType<QString>())
        return std::optional<double>(cell.toDouble());
    if (const std::optional<Decimal> parsed = Decimal::parse(cell.toString()))
        return std::optional<double>(parsed->toDouble());
    return std::nullopt;
}

} // namespace

QStringList budgetImportTitles() {
    return {QStringLiteral("物品名称"), QStringLiteral("规格"), QStringLiteral("单位"),
            QStringLiteral("数量"), QStringLiteral("单价")};
}

BudgetImport importBudgetLines(const std::vector<QVariantList>& rows) {
    QStringList names;
    // Names are gathered first, and duplicates removed, so the catalogue is queried once for the
    // whole sheet.
    for (size_t r = 1; r < rows.size(); ++r)
        names << cellText(rows[r], 0);
    names.removeDuplicates();
    const QHash<QString, CatalogueItem> items = itemsNamed(names);

    BudgetImport result;
    for (size_t r = 1; r < rows.size(); ++r) {
        const QVariantList& row = rows[r];
        // r + 1 matches the spreadsheet's row numbering from 1, so rows[1] is reported as 第2行.
        const QString where = QStringLiteral("第%1行: ").arg(r + 1);
        const QString name = cellText(row, 0);
        const auto item = items.constFind(name);
        const auto quantity = numberCell(row.value(3));
        const auto price = numberCell(row.value(4));
        if (item == items.constEnd())
            result.problems
                << where + QStringLiteral("名称:=%1 的物品不存在于仓库物品资料表中").arg(name);
        // A blank quantity or price is not a problem here; it stays empty and counts as 0 in the
        // amount.
        if (!quantity)
            result.problems << where + QStringLiteral("数量 %1 不是数字").arg(cellText(row, 3));
        if (!price)
            result.problems << where + QStringLiteral("单价 %1 不是数字").arg(cellText(row, 4));
        // All three checks run before the row is skipped, so one row can report several problems.
        if (item == items.constEnd() || !quantity || !price)
            continue;
        result.lines.push_back(
            {.line = {.item = item->code, .quantity = *quantity, .price = *price},
             .name = name,
             .size = item->size,
             .unit = item->unit,
             .amount = budgetLineAmount(*quantity, *price)});
    }
    if (!result.problems.isEmpty())
        result.lines.clear();
    return result;
}

QString budgetImportRefusal(const QStringList& problems) {
    // The header line comes first, then one problem per line.
    return QStringLiteral("导入的Excel工程预算表中有以下错误, 不能导入!\n") +
           problems.join(QLatin1Char('\n'));
}
