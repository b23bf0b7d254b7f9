/*
 * Describes the seven line columns in display order; price shows six decimals, quantity three and
 * amount two, the code column's footer shows 总计, and quantity and amount footers show sums.
 */
#include "documents/ui/DocumentLineColumns.h"

GridColumns documentLineColumns() {
    return {
        {.field = "物品编号", .footer = footerCaption(QStringLiteral("总计")), .width = 90},
        {.field = "物品名称", .width = 220},
        {.field = "物品规格", .width = 110},
        {.field = "物品单位", .title = "单位", .width = 60},
        {.field = "物品单价", .kind = ValueKind::Price, .mask = "##0.000000", .width = 100},
        {.field = "物品数量",
         .kind = ValueKind::Quantity,
         .mask = "##0.000",
         .footer = footerSum(),
         .width = 100},
        {.field = "金额合计",
         .kind = ValueKind::Money,
         .mask = "##0.00",
         .footer = footerSum(),
         .width = 110},
    };
}
