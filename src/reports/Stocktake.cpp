/*
 * Describes the 仓库盘点 query window once: a SELECT over 物品库存表, two picker boxes (warehouse and item
 * category), four branches for which boxes are filled, and eight result columns with the first two
 * frozen. The opening list and every branch share one ORDER BY, so the row order never depends on
 * which boxes were used.
 */
#include "reports/Stocktake.h"

namespace {

// These two labels also serve as the keys in .clears and .filled, so renaming one means renaming
// it in those lists too; Category is also the name of the filtered column.
const QString Warehouse = QStringLiteral("盘点仓库");
const QString Category = QStringLiteral("物品类别");

QueryDescription makeStocktakeQuery() {
    // 仓库 comes first, giving the sort by warehouse; 物品编号 and then 物品类别 order the rows within a
    // warehouse.
    const QString order = QStringLiteral("仓库, 物品编号, 物品类别");
    return {.className = QStringLiteral("TCheckLibValueForm"),
            .title = QStringLiteral("仓库盘点"),
            .hint = QStringLiteral("本功能是选择仓库或物品类别进行分类盘点。操作为打印盘点表手工"
                                   "盘点仓库物品。若有差损，可进行盘盈盘损的操作。"),
            .select = QStringLiteral("SELECT * FROM 物品库存表"),
            .opening = Branch{.orderBy = order},
            .criteria = {{.label = Warehouse,
                          .control = QStringLiteral("cxTextEdit1"),
                          .column = QStringLiteral("仓库"),
                          .picker = QStringLiteral("TListLibBoxToCheeckLibForm"),
                          .clearOn = ClearOn::Clicking,
                          .clears = {Category}},
                         {.label = Category,
                          .control = QStringLiteral("cxTextEdit2"),
                          .column = Category,
                          .picker = QStringLiteral("TListObjectForCheckLibForm"),
                          .clearOn = ClearOn::Clicking,
                          .clears = {Warehouse}}},
            .branches = {{.filled = {Warehouse, Category}, .orderBy = order},
                         {.filled = {Warehouse}, .orderBy = order},
                         {.filled = {Category}, .orderBy = order},
                         {.orderBy = order}},
            .columns = {{.field = "物品类别"},
                        {.field = "物品编号", .width = 80},
                        {.field = "物品名称", .width = 200},
                        {.field = "物品型号", .title = "物品规格", .width = 100},
                        {.field = "物品单位", .title = "单位"},
                        {.field = "物品数量",
                         .kind = ValueKind::Quantity,
                         .mask = "#,##0.000",
                         .width = 100},
                        {.field = "平均成本", .kind = ValueKind::Price, .mask = "##0.000"},
                        {.field = "仓库"}},
            .frozenColumns = 2};
}

} // namespace

const QueryDescription& stocktakeQuery() {
    // A function-local static: built on the first call, then shared by every window that asks for
    // it.
    static const QueryDescription query = makeStocktakeQuery();
    return query;
}
