/*
 * Holds the printed stock list's layout: nine field names, each one a column of 物品库存表 and each
 * paired with a number, plus a summary caption and a page footer whose %1 is left for ListReport
 * to fill.
 */
#include "reports/StockListReport.h"

const ListReport& stockListReport() {
    // A function-local static, built on the first call and returned by reference, so every print
    // shares this one ListReport.
    static const ListReport report{.name = QStringLiteral("TPrintProductForm"),
                                   .title = QStringLiteral("库存物品信息表"),
                                   .columns = {{QStringLiteral("物品类别"), 30},
                                               {QStringLiteral("物品编号"), 24},
                                               {QStringLiteral("物品名称"), 52},
                                               {QStringLiteral("物品型号"), 30},
                                               {QStringLiteral("物品单位"), 14},
                                               {QStringLiteral("物品数量"), 30},
                                               {QStringLiteral("平均成本"), 32},
                                               {QStringLiteral("总成本"), 32},
                                               {QStringLiteral("仓库"), 30}},
                                   .summaryCaption = QStringLiteral("合   计"),
                                   .pageFooter = QStringLiteral("第    %1    页"),
                                   .landscape = true};
    return report;
}
