/*
 * Builds the counting sheet's print layout and the columns it prints. The ListReport is made on
 * each call because its footer carries the preparer's name, while the column list is built only
 * once. The ten field names run in the same order in both lists.
 */
#include "reports/StocktakeSheet.h"

ListReport stocktakeSheet(const QString& preparer) {
    // The preparer's name is appended unchanged after the footer text, so an empty name leaves the
    // label bare. 盘点实际数量, 盘点差额 and 盘点备注 are not columns of 物品库存表.
    return {.name = QStringLiteral("TPrintCheckLibNoteForm"),
            .title = QStringLiteral("盘点表"),
            .columns = {{QStringLiteral("物品类别"), 28},
                        {QStringLiteral("物品编号"), 24},
                        {QStringLiteral("物品名称"), 50},
                        {QStringLiteral("物品型号"), 28},
                        {QStringLiteral("物品单位"), 14},
                        {QStringLiteral("仓库"), 26},
                        {QStringLiteral("物品数量"), 28},
                        {QStringLiteral("盘点实际数量"), 26},
                        {QStringLiteral("盘点差额"), 22},
                        {QStringLiteral("盘点备注"), 31}},
            .pageFooter = QStringLiteral("【第%1页】        制表人：") + preparer,
            .landscape = true};
}

const ResultColumns& stocktakeSheetColumns() {
    // 物品数量 prints under 帐面数量 and is the only column with a kind and a mask; the three hand-filled
    // fields get only shorter titles.
    static const ResultColumns columns{{.field = "物品类别"},
                                       {.field = "物品编号"},
                                       {.field = "物品名称"},
                                       {.field = "物品型号", .title = "物品规格"},
                                       {.field = "物品单位", .title = "单位"},
                                       {.field = "仓库"},
                                       {.field = "物品数量",
                                        .title = "帐面数量",
                                        .kind = ValueKind::Quantity,
                                        .mask = "#,##0.000"},
                                       {.field = "盘点实际数量", .title = "实际数量"},
                                       {.field = "盘点差额", .title = "差额"},
                                       {.field = "盘点备注", .title = "备注"}};
    return columns;
}
