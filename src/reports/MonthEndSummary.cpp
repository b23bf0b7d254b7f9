/*
 * Builds the month-end stock summary: one SQL statement, its subtitle, the on-screen query
 * description and the printed list layout. The statement nests three queries. Movements sums each
 * warehouse and item's journal rows from the period's start, Closing subtracts the movements after
 * the period from the current stock to get the closing figures, and Summary derives the opening
 * figures and drops idle rows. monthEndStatement fills the placeholders and binds the parameters
 * in the order they appear in that nested text.
 */
#include "reports/MonthEndSummary.h"

#include "store/Dates.h"
#include "store/Sql.h"

namespace {

// The movements of each item and warehouse from the period's first day on, split into the
// period's (dated before the day after its end) and those dated after it. Plain SQL: every
// backend reads it.
const QString Movements =
    QStringLiteral("SELECT 仓库, 物品编号, "
                   "SUM(CASE WHEN 日期 < ? THEN 入库数量 ELSE 0 END) AS 入库数量合计, "
                   "SUM(CASE WHEN 日期 < ? THEN 入库金额 ELSE 0 END) AS 入库金额合计, "
                   "SUM(CASE WHEN 日期 < ? THEN 出库数量 ELSE 0 END) AS 出库数量合计, "
                   "SUM(CASE WHEN 日期 < ? THEN 出库金额 ELSE 0 END) AS 出库金额合计, "
                   "SUM(CASE WHEN 日期 >= ? THEN 入库数量 - 出库数量 ELSE 0 END) AS 期后数量, "
                   "SUM(CASE WHEN 日期 >= ? THEN 入库金额 - 出库金额 ELSE 0 END) AS 期后金额 "
                   "FROM 业务流水%1 WHERE 日期 >= ?%2 GROUP BY 仓库, 物品编号");

// One warehouse's movements are read through its (仓库, 日期) index, which holds every
// column the sums need: given statistics, the planner would rather skip-scan the item index,
// three times slower over a month.
const QString WarehouseIndex = QStringLiteral("业务流水_索引2");

// Each stock row with its period's movements and its closing figures.
const QString Closing = QStringLiteral(
    "SELECT s.物品编号, s.物品名称, s.物品型号 AS 物品规格, s.物品单位, s.仓库, "
    "COALESCE(m.入库数量合计, 0) AS 入库数量合计, COALESCE(m.入库金额合计, 0) AS 入库金额合计, "
    "COALESCE(m.出库数量合计, 0) AS 出库数量合计, COALESCE(m.出库金额合计, 0) AS 出库金额合计, "
    "ROUND(s.物品数量 - COALESCE(m.期后数量, 0), 4) AS 当前库存数量, "
    "s.总成本 - COALESCE(m.期后金额, 0) AS 当前总成本 "
    "FROM 物品库存表 s LEFT JOIN (%1) m ON m.仓库 = s.仓库 AND m.物品编号 = s.物品编号%2");

// Opening is closing minus the period's receipts plus its issues: a closing quantity of 10 with 4
// received and 3 issued gives an opening of 9. Like the closing quantity, it is rounded to four
// places before the <> 0 test that decides which rows are kept.
const QString Summary = QStringLiteral(
    "SELECT 物品编号, 物品名称, 物品规格, 物品单位, "
    "ROUND(当前库存数量 - 入库数量合计 + 出库数量合计, 4) AS 期初库存数量, "
    "当前总成本 - 入库金额合计 + 出库金额合计 AS 期初库存金额, "
    "入库数量合计, 入库金额合计, 出库数量合计, 出库金额合计, 当前库存数量, 当前总成本, 仓库 "
    "FROM (%1) AS 期末 WHERE 入库数量合计 <> 0 OR 出库数量合计 <> 0 OR %2 ORDER BY 仓库, 物品编号");

// The footer defaults to none, so only columns given one show a total or caption under the grid.
ResultColumn column(const char* field, ValueKind kind = ValueKind::Text, const char* mask = "",
                    ColumnFooter footer = {}) {
    return {.field = QString::fromUtf8(field),
            .kind = kind,
            .mask = QString::fromUtf8(mask),
            .footer = std::move(footer)};
}

ResultColumn quantity(const char* field) {
    return column(field, ValueKind::Quantity, "#,##0.000");
}

ResultColumn money(const char* field) {
    return column(field, ValueKind::Money, "#,##0.00", footerSum());
}

} // namespace

Sql::Statement monthEndStatement(DateRange period, const QString& warehouse,
                                 MonthEndListing listing) {
    const QString chosen = warehouse.trimmed();
    // The six placeholders inside the sums come first and all take the day after the period's last
    // day. The start date for the WHERE clause follows, so a day inside the period always falls on
    // the "< ?" side.
    Sql::Params params(6, isoDate(period.last.addDays(1))); // the period's end, in each sum
    params << isoDate(period.first);
    QString index, movementFilter, stockFilter;
    // Without a warehouse, no index is forced and no filter is added, so every warehouse is
    // summed.
    if (!chosen.isEmpty()) {
        index = Sql::throughIndex(WarehouseIndex);
        movementFilter = QStringLiteral(" AND 仓库 = ?");
        stockFilter = QStringLiteral(" WHERE s.仓库 = ?");
        // The warehouse is bound twice: first for the filter inside Movements and then for the
        // stock filter, matching the order in which they appear once Closing wraps Movements.
        params << chosen << chosen;
    }
    // A row is kept when it moved during the period. Otherwise the Opening listing keeps it only
    // for a nonzero closing quantity, and the other listing also for a nonzero closing cost alone.
    const QString kept = listing == MonthEndListing::Opening
                             ? QStringLiteral("当前库存数量 <> 0")
                             : QStringLiteral("当前库存数量 <> 0 OR 当前总成本 <> 0");
    return {Summary.arg(Closing.arg(Movements.arg(index, movementFilter), stockFilter), kept),
            params};
}

QString monthEndSubtitle(DateRange period, const QString& warehouse) {
    const QString chosen = warehouse.trimmed();
    // A blank or whitespace-only warehouse is left out of the subtitle, just as it is left out of
    // the statement's filter.
    QString text = isoDate(period.first) + QStringLiteral(" 至 ") + isoDate(period.last);
    if (!chosen.isEmpty())
        text += QStringLiteral("    仓库:") + chosen;
    return text;
}

const QueryDescription& monthEndQuery() {
    // Built once on first use and returned by reference. The picker named in the criterion fills
    // the warehouse box, and the money columns carry a sum footer under the 总计 caption of the
    // first column.
    static const QueryDescription query{
        .className = QStringLiteral("TCountLibInfoForm"),
        .title = QStringLiteral("仓库月结"),
        .hint = QStringLiteral("到了月结日期后，停止输入新单。选择月结时间段和仓库，然后进行数据"
                               "汇总得出月结报表!"),
        .dateColumn = QStringLiteral("日期"),
        .period = {.daysBack = 30},
        .criteria = {{.label = QStringLiteral("仓库名称"),
                      .control = QStringLiteral("cxTextEdit1"),
                      .column = QStringLiteral("仓库"),
                      .picker = QStringLiteral("TListLibBoxToCountLibForm")}},
        .columns = {column("物品编号", ValueKind::Text, "", footerCaption(QStringLiteral("总计"))),
                    column("物品名称"),
                    column("物品规格"),
                    {.field = QStringLiteral("物品单位"), .title = QStringLiteral("单位")},
                    quantity("期初库存数量"),
                    money("期初库存金额"),
                    quantity("入库数量合计"),
                    money("入库金额合计"),
                    quantity("出库数量合计"),
                    money("出库金额合计"),
                    quantity("当前库存数量"),
                    money("当前总成本"),
                    column("仓库")},
        .frozenColumns = 2};
    return query;
}

ListReport monthEndReport(const QString& operatorName) {
    // The print leaves out 物品规格 and 仓库, which the screen shows. The eleven widths add up to 256 mm
    // on the landscape page, and the footer's %1 receives the page number.
    return {.name = QStringLiteral("TPrintMonthReportForm"),
            .title = QStringLiteral("仓库月结表"),
            .columns = {{QStringLiteral("物品编号"), 20},
                        {QStringLiteral("物品名称"), 40},
                        {QStringLiteral("物品单位"), 12},
                        {QStringLiteral("期初库存数量"), 22},
                        {QStringLiteral("期初库存金额"), 24},
                        {QStringLiteral("入库数量合计"), 22},
                        {QStringLiteral("入库金额合计"), 24},
                        {QStringLiteral("出库数量合计"), 22},
                        {QStringLiteral("出库金额合计"), 24},
                        {QStringLiteral("当前库存数量"), 22},
                        {QStringLiteral("当前总成本"), 24}},
            .summaryCaption = QStringLiteral("总计"),
            .pageFooter =
                QStringLiteral("制表人：") + operatorName + QStringLiteral("    【第%1页】"),
            .landscape = true,
            .subtitled = true};
}
