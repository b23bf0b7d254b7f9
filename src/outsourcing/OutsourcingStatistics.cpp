/*
 * Describes the outsourcing statistics window and its printed report as static data. The query
 * sums issue and receipt quantities and amounts from 委托加工统计, grouped by item, handler, company and
 * warehouse, over a period that starts 30 days back. It reuses the outsourcing company/handler
 * criteria and branches, each with its own picker windows. The report prints the same nine columns
 * in landscape, under a subtitle that outsourcingStatisticsSubtitle builds from the date range and
 * the operator's name.
 */
#include "outsourcing/OutsourcingStatistics.h"

#include "outsourcing/OutsourcingQueries.h"

namespace {

ResultColumn textColumn(const char* field, int width = 0) {
    return {.field = field, .width = width};
}

// Every sum column gets a footer sum. The cell mask and the footer mask are passed separately, so
// totals can use their own format.
ResultColumn sumColumn(const char* field, ValueKind kind, const char* mask,
                       const char* footerMask) {
    return {
        .field = field, .kind = kind, .mask = mask, .footer = footerSum(footerMask), .width = 110};
}

} // namespace

const QueryDescription& outsourcingStatistics() {
    // Company-only and unfiltered runs are ordered by item code, then warehouse. Handler-only runs
    // are ordered by item code. The four text columns are frozen so that they stay beside the sums
    // while scrolling.
    static const QueryDescription query{
        .className = QStringLiteral("TCountWWNoteForm"),
        .title = QStringLiteral("委外加工统计"),
        .hint = QStringLiteral("选择不同的时间段，按委托公司或经办人进行统计。"),
        .select = QStringLiteral(
            "SELECT 物品编号, 物品名称, 经办人, 委托公司, SUM(出库数量合计) AS 出库数量, "
            "SUM(出库金额合计) AS 出库金额, SUM(入库数量合计) AS 入库数量, "
            "SUM(入库金额合计) AS 入库金额, 仓库 FROM 委外加工统计"),
        .groupBy = QStringLiteral("物品编号, 物品名称, 经办人, 委托公司, 仓库"),
        .dateColumn = QStringLiteral("日期"),
        .period = {.daysBack = 30},
        .dateLabels = {QStringLiteral("开始日期"), QStringLiteral("结束日期")},
        .criteria = outsourcingCriteria("TListWWUnitToCountForm", "TListWorkToCountWWForm"),
        .branches =
            outsourcingBranches(QStringLiteral("物品编号, 仓库"), QStringLiteral("物品编号")),
        .columns = {textColumn("物品编号", 70), textColumn("物品名称", 160), textColumn("经办人"),
                    textColumn("委托公司", 160),
                    sumColumn("出库数量", ValueKind::Quantity, "#,##0.000", "#,###.###"),
                    sumColumn("出库金额", ValueKind::Money, "#,##0.00", "#,###.##"),
                    sumColumn("入库数量", ValueKind::Quantity, "#,##0.000", "#,###.###"),
                    sumColumn("入库金额", ValueKind::Money, "#,##0.00", "#,###.##"),
                    textColumn("仓库")},
        .frozenColumns = 4};
    return query;
}

const ListReport& outsourcingStatisticsReport() {
    // The report columns follow the query's result columns in order. The numbers are each column's
    // width in the report.
    static const ListReport report{.name = QStringLiteral("TPrintCountWWNoteForm"),
                                   .title = QStringLiteral("委外加工统计表"),
                                   .columns = {{QStringLiteral("物品编号"), 20},
                                               {QStringLiteral("物品名称"), 50},
                                               {QStringLiteral("经办人"), 18},
                                               {QStringLiteral("委托公司"), 46},
                                               {QStringLiteral("出库数量"), 28},
                                               {QStringLiteral("出库金额"), 30},
                                               {QStringLiteral("入库数量"), 28},
                                               {QStringLiteral("入库金额"), 30},
                                               {QStringLiteral("仓库"), 24}},
                                   .summaryCaption = QStringLiteral("合   计"),
                                   .pageFooter = QStringLiteral("第    %1    页"),
                                   .landscape = true,
                                   .subtitled = true};
    return report;
}

// Both ends of the range are written as yyyy-MM-dd, followed by the name of the person making the
// table.
QString outsourcingStatisticsSubtitle(DateRange range, const QString& operatorName) {
    const QString format = QStringLiteral("yyyy-MM-dd");
    return QStringLiteral("统计日期: %1 至 %2    制表人: %3")
        .arg(range.first.toString(format), range.last.toString(format), operatorName);
}
