/*
 * Sums one document's lines per item and unit price, and totals all of its lines, reading the
 * lines table and number column from the DocumentKind. Summed quantities are rounded to 4
 * decimals; amounts are read through Sql::money.
 */
#include "documents/ItemGroups.h"

#include "store/Decimal.h"
#include "store/Sql.h"

#include <QSqlQuery>

std::vector<ItemGroup> loadItemGroups(const DocumentKind& kind, const QString& number) {
    // The name comes from the lines (d) or from the catalogue (c) through the LEFT JOIN; a missing
    // catalogue row makes it empty. Lines of item A at price 3 with quantities 2 and 1.5 form one
    // group of 3.5; a line at price 4 forms its own group.
    const QString nameFrom =
        kind.journalItemName == JournalItemName::Line ? QStringLiteral("d") : QStringLiteral("c");
    QSqlQuery query = Sql::exec(
        QStringLiteral(
            "SELECT d.物品编号, SUM(d.物品数量), SUM(d.金额合计), d.物品类型, d.品牌, d.物品规格, "
            "d.物品单位, d.物品单价, MAX(%3.物品名称) "
            "FROM \"%1\" d LEFT JOIN 物品资料表 c ON c.物品编号 = d.物品编号 "
            "WHERE d.\"%2\" = ? "
            "GROUP BY d.物品编号, d.物品类型, d.品牌, d.物品规格, d.物品单位, d.物品单价 "
            "ORDER BY d.物品编号, d.物品单价")
            .arg(kind.lineTable, kind.numberColumn, nameFrom),
        {number});
    std::vector<ItemGroup> groups;
    while (query.next()) {
        ItemGroup g;
        g.itemCode = query.value(0).toString();
        g.quantity = roundDecimals(query.value(1).toDouble(), 4);
        g.amount = Sql::money(query.value(2));
        g.category = query.value(3).toString();
        g.brand = query.value(4).toString();
        g.itemSize = query.value(5).toString();
        g.unit = query.value(6).toString();
        g.price = query.value(7).toDouble();
        g.itemName = query.value(8).toString();
        groups.push_back(g);
    }
    return groups;
}

DocumentTotals loadTotals(const DocumentKind& kind, const QString& number) {
    // For the Stock layout a constant 0 is selected in place of SUM(应交数量).
    const QString due = kind.lineLayout == LineLayout::Stock ? QStringLiteral("0")
                                                             : QStringLiteral("SUM(应交数量)");
    QSqlQuery query = Sql::exec(
        QStringLiteral("SELECT SUM(物品数量), SUM(金额合计), %3 FROM \"%1\" WHERE \"%2\" = ?")
            .arg(kind.lineTable, kind.numberColumn, due),
        {number});
    DocumentTotals totals;
    // An aggregate without GROUP BY returns one row even when there are no lines; its NULL sums
    // read as 0.
    if (query.next()) {
        totals.quantity = roundDecimals(query.value(0).toDouble(), 4);
        totals.amount = Sql::money(query.value(1));
        totals.dueQuantity = roundDecimals(query.value(2).toDouble(), 4);
    }
    return totals;
}
