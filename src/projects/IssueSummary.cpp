/*
 * Builds a project's budget-against-issue table from two queries. The first lists the budget lines
 * of every budget named after the project. The second sums the outbound lines whose summary is
 * that name, grouped by item, and merges those sums into the first list. Amounts and differences
 * are rounded to cents with ties to even.
 */
#include "projects/IssueSummary.h"

#include "store/Dates.h"
#include "store/Decimal.h"
#include "store/Sql.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

std::vector<IssueSummaryRow> budgetRows(const QString& project) {
    // The LEFT JOIN keeps budget lines whose item is missing from the catalogue; their name, size
    // and unit come back empty.
    QSqlQuery lines = Sql::exec(
        QStringLiteral("SELECT 工程预算单子表.物品编号, 物品资料表.物品名称, 物品资料表.物品规格, "
                       "物品资料表.物品单位, 工程预算单子表.单价, 工程预算单子表.数量, "
                       "工程预算单子表.备注 "
                       "FROM 工程预算单主表 JOIN 工程预算单子表 "
                       "ON 工程预算单主表.工程编号 = 工程预算单子表.工程编号 "
                       "LEFT JOIN 物品资料表 ON 工程预算单子表.物品编号 = 物品资料表.物品编号 "
                       "WHERE 工程预算单主表.工程名称 = ? "
                       "ORDER BY 工程预算单子表.物品编号, 工程预算单子表.自动编号"),
        {project});
    std::vector<IssueSummaryRow> rows;
    while (lines.next())
        rows.push_back({.item = lines.value(0).toString(),
                        .name = lines.value(1).toString(),
                        .size = lines.value(2).toString(),
                        .unit = lines.value(3).toString(),
                        .budgetQuantity = lines.value(5).toDouble(),
                        .budgetPrice = lines.value(4).toDouble(),
                        .remark = lines.value(6).toString()});
    return rows;
}

void addIssued(std::vector<IssueSummaryRow>& rows, const QString& project, QDate end) {
    QSqlQuery issued = Sql::exec(
        QStringLiteral("SELECT SUM(出库单明细表.物品数量), SUM(出库单明细表.金额合计), "
                       "出库单明细表.物品编号, 出库单明细表.物品名称, 出库单明细表.物品规格, "
                       "出库单明细表.物品单位 "
                       "FROM 出库单主表 JOIN 出库单明细表 "
                       "ON 出库单主表.出库单编号 = 出库单明细表.出库单编号 "
                       "WHERE 出库单主表.摘要 = ? AND 出库单主表.出库日期 < ? "
                       "GROUP BY 出库单明细表.物品编号, 出库单明细表.物品名称, "
                       "出库单明细表.物品规格, 出库单明细表.物品单位 "
                       "ORDER BY 出库单明细表.物品编号"),
        {project, isoDate(end.addDays(1))});
    while (issued.next()) {
        const QString item = issued.value(2).toString();
        // Several budget lines of one item all stay as rows; issued totals go to the first of
        // them.
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const IssueSummaryRow& r) { return r.item == item; });
        if (row == rows.end()) {
            rows.push_back({.item = item,
                            .name = issued.value(3).toString(),
                            .size = issued.value(4).toString(),
                            .unit = issued.value(5).toString()});
            // The pushed row keeps budget quantity and price at 0, so its difference is minus the
            // quantity issued.
            row = rows.end() - 1;
        }
        // Lines of one item under other names or units form groups of their own; they add up.
        row->issuedQuantity += issued.value(0).toDouble();
        row->issuedAmount += Sql::money(issued.value(1));
    }
}

} // namespace

Money IssueSummaryRow::budgetAmount() const {
    // For example, 2.5 × 0.25 = 0.625, which rounds to 0.62 because 2 is even.
    return Money::productHalfEven(budgetQuantity, budgetPrice, 2);
}

double IssueSummaryRow::difference() const {
    // Quantities are stored with four decimals, so the difference is exact in those units.
    const auto units = [](double quantity) { return std::llround(quantity * 10000); };
    const Decimal exact{units(budgetQuantity) - units(issuedQuantity), 4};
    return exact.roundedTo(2, Decimal::Ties::ToEven).toDouble();
}

std::vector<IssueSummaryRow> issueSummary(const QString& project, QDate end) {
    std::vector<IssueSummaryRow> rows = budgetRows(project);
    addIssued(rows, project, end);
    return rows;
}
