/*
 * Supplies the 仓库告警 window with its query over 物品库存表 and the grid columns it shows, each column
 * taken from those rows by field name.
 */
#include "reports/StockAlarm.h"

Sql::Statement stockAlarmStatement() {
    // The empty list binds no parameters; the rows come sorted by 物品编号, then 物品类别.
    return {QStringLiteral("SELECT * FROM 物品库存表"
                           " WHERE 最高库存限额 <> 最低库存限额"
                           " AND (物品数量 < 最低库存限额 OR 物品数量 > 最高库存限额)"
                           " ORDER BY 物品编号, 物品类别"),
            {}};
}

const ResultColumns& stockAlarmColumns() {
    // Built once, on the first call; only 物品数量 carries a display mask.
    static const ResultColumns columns{
        {.field = "物品类别"},
        {.field = "物品编号", .width = 80},
        {.field = "物品名称", .width = 200},
        {.field = "物品型号", .title = "物品规格", .width = 100},
        {.field = "物品单位", .title = "单位"},
        {.field = "物品数量", .kind = ValueKind::Quantity, .mask = "#,##0.000", .width = 100},
        {.field = "最高库存限额", .kind = ValueKind::Quantity, .width = 100},
        {.field = "最低库存限额", .kind = ValueKind::Quantity, .width = 100},
        {.field = "安全库存数量", .kind = ValueKind::Quantity, .width = 100},
        {.field = "仓库"}};
    return columns;
}
