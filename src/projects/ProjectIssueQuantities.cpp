/*
 * Looks up, by project name, the budgeted quantity of an item and the quantity already issued, and
 * compares the two.
 */
#include "projects/ProjectIssueQuantities.h"

#include "store/Decimal.h"
#include "store/Sql.h"

std::optional<double> budgetedQuantity(const QString& project, const QString& itemCode) {
    const QVariant quantity =
        Sql::scalar(QStringLiteral("SELECT l.数量 FROM 工程预算单子表 l "
                                   "JOIN 工程预算单主表 b ON b.工程编号 = l.工程编号 "
                                   "WHERE b.工程名称 = ? AND l.物品编号 = ? "
                                   "ORDER BY l.自动编号 LIMIT 1"),
                    {project, itemCode});
    if (!quantity.isValid())
        return std::nullopt;
    return quantity.toDouble();
}

double issuedQuantity(const QString& project, const QString& itemCode) {
    const QVariant sum =
        Sql::scalar(QStringLiteral("SELECT SUM(l.物品数量) FROM 出库单主表 n "
                                   "JOIN 出库单明细表 l ON l.出库单编号 = n.出库单编号 "
                                   "WHERE n.摘要 = ? AND l.物品编号 = ?"),
                    {project, itemCode});
    return roundDecimals(sum.toDouble(), 4);
}

bool overBudget(double issued, double quantity, double budgeted) {
    // Rounding drops floating noise. With issued 0.1, quantity 0.2 and budget 0.3, the raw
    // difference is a tiny positive number that rounds to 0, so the line is not over budget.
    return roundDecimals(issued + quantity - budgeted, 4) > 0;
}

QString notInBudgetMessage() {
    return QStringLiteral("该物品不在工程预算表内, 是否真的要选择!");
}
