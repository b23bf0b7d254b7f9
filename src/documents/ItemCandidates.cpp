/*
 * Builds the SQL text and bound values that list categories and candidate items for line entry,
 * choosing the table by ItemSource. The sources are the catalogue filtered by default warehouse,
 * the warehouse's stock rows, or the whole catalogue. lineFromCandidate turns a picked row into a
 * DocumentLine, reading columns by name. Stock quantities come either from the picked row or from
 * a separate lookup by item and warehouse.
 */
#include "documents/ItemCandidates.h"

#include "store/Decimal.h"
#include "store/Like.h"

namespace {

// Stock rows are read differently: their size comes from 物品型号, and they alone supply a price and a
// stock quantity here.
bool fromStock(ItemSource source) {
    return source == ItemSource::StockOfWarehouse;
}

// Program text with %1 for the condition on the item name.
QString named(const char* statement) {
    // The name condition sits after the warehouse condition in each statement, so its bound value
    // Like::containing(text) is listed after the warehouse.
    return QString::fromUtf8(statement).arg(Like::condition(QStringLiteral("物品名称")));
}

} // namespace

// WholeCatalogue leaves the switch and takes the final return. Only the warehouse catalogue reads
// the 物品类别 table, ordered by 物品分类编号; the other sources group the rows to get one row per category.
ItemQuery categoryQuery(ItemSource source, const QString& warehouse) {
    switch (source) {
    case ItemSource::CatalogueOfWarehouse:
        return {QStringLiteral(
                    "SELECT 物品类别 FROM 物品类别 WHERE 所在仓库 = ? ORDER BY 物品分类编号"),
                {warehouse}};
    case ItemSource::StockOfWarehouse:
        return {QStringLiteral("SELECT 物品类别 FROM 物品库存表 WHERE 仓库 = ? GROUP BY 物品类别 "
                               "ORDER BY 物品类别"),
                {warehouse}};
    case ItemSource::WholeCatalogue:
        break;
    }
    return {QStringLiteral("SELECT 物品类别 FROM 物品资料表 GROUP BY 物品类别 ORDER BY 物品类别"),
            {}};
}

ItemQuery itemsOfCategory(ItemSource source, const QString& warehouse, const QString& category) {
    switch (source) {
    case ItemSource::CatalogueOfWarehouse:
        // The values are bound in placeholder order: category first, then warehouse.
        return {QStringLiteral("SELECT * FROM 物品资料表 WHERE 物品类别 = ? AND 默认仓库 = ? "
                               "ORDER BY 物品编号"),
                {category, warehouse}};
    case ItemSource::StockOfWarehouse:
        return {QStringLiteral("SELECT * FROM 物品库存表 WHERE 物品类别 = ? AND 仓库 = ? "
                               "ORDER BY 物品编号"),
                {category, warehouse}};
    case ItemSource::WholeCatalogue:
        break;
    }
    return {QStringLiteral("SELECT * FROM 物品资料表 WHERE 物品类别 = ? ORDER BY 物品编号"),
            {category}};
}

ItemQuery itemsNamed(ItemSource source, const QString& warehouse, const QString& text) {
    switch (source) {
    case ItemSource::CatalogueOfWarehouse:
        return {named("SELECT * FROM 物品资料表 WHERE 默认仓库 = ? AND %1 ORDER BY 物品编号"),
                {warehouse, Like::containing(text)}};
    case ItemSource::StockOfWarehouse:
        return {named("SELECT * FROM 物品库存表 WHERE 仓库 = ? AND %1 ORDER BY 物品编号"),
                {warehouse, Like::containing(text)}};
    case ItemSource::WholeCatalogue:
        break;
    }
    return {named("SELECT * FROM 物品资料表 WHERE %1 ORDER BY 物品编号"), {Like::containing(text)}};
}

// id and quantity stay 0, and the price stays 0 for catalogue sources. A 平均成本 of 2.1234567 gives
// 2.1235 under StockCostMoney and 2.123457 under StockCost6, StockCostEditable or Typed.
// StockCostAsStored keeps it unrounded.
DocumentLine lineFromCandidate(ItemSource source, PriceSource price, const CandidateRow& row) {
    DocumentLine line;
    line.itemCode = row(QStringLiteral("物品编号")).toString();
    line.name = row(QStringLiteral("物品名称")).toString();
    line.brand = row(QStringLiteral("物品品牌")).toString();
    line.category = row(QStringLiteral("物品类别")).toString();
    line.unit = row(QStringLiteral("物品单位")).toString();
    line.itemSize =
        row(fromStock(source) ? QStringLiteral("物品型号") : QStringLiteral("物品规格")).toString();
    if (fromStock(source)) {
        const double cost = row(QStringLiteral("平均成本")).toDouble();
        if (price == PriceSource::StockCostAsStored)
            line.price = cost;
        else
            line.price = roundDecimals(cost, price == PriceSource::StockCostMoney ? 4 : 6);
    }
    return line;
}

// Catalogue sources give nullopt because their rows are not read for stock.
std::optional<double> stockOfCandidate(ItemSource source, const CandidateRow& row) {
    if (!fromStock(source))
        return std::nullopt;
    return row(QStringLiteral("物品数量")).toDouble();
}

// nullopt when the warehouse has no stock row for the item. Only the warehouse is trimmed, not the
// item code.
std::optional<double> stockQuantity(const QString& itemCode, const QString& warehouse) {
    QVariant quantity = Sql::scalar(
        QStringLiteral("SELECT 物品数量 FROM 物品库存表 WHERE 物品编号 = ? AND 仓库 = ?"),
        {itemCode, warehouse.trimmed()});
    if (!quantity.isValid())
        return std::nullopt;
    return quantity.toDouble();
}
