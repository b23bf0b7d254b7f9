/*
 * Reads and writes project budgets: a header row in 工程预算单主表 and its lines in 工程预算单子表, keyed by
 * 工程编号. saveNewBudget and saveBudgetChanges each open a Transaction, write the header, write the
 * lines through insertLines, add an operation-log entry and call commit last, so an exception from
 * any earlier step never reaches commit. loadBudget reads the header with SELECT * and the lines
 * through budgetLinesStatement, the same statement the printed and viewed budget uses, so the
 * column positions it reads follow that statement's select list.
 */
#include "projects/ProjectBudgetStore.h"

#include "store/Journal.h"
#include "store/Session.h"
#include "store/Transaction.h"

#include <QSqlQuery>

namespace {

const QString HeaderTable = QStringLiteral("工程预算单主表");
const QString LineTable = QStringLiteral("工程预算单子表");

// Only the fixed column names passed by budgetNumberTaken and budgetNameTaken are spliced into the
// SQL, while the value is bound. A matching row gives a valid result and no row an invalid one,
// which reads as not taken.
bool exists(const QString& column, const QString& value) {
    return Sql::scalar(QStringLiteral("SELECT 1 FROM 工程预算单主表 WHERE %1 = ?").arg(column),
                       {value})
        .isValid();
}

// One prepared insert serves every line. A line with no item, no quantity or a quantity of 0 is
// skipped rather than refused, so blank grid rows are simply dropped. A missing price is stored as
// 0, while the amount comes from budgetLineAmount with the optional price.
void insertLines(const QString& number, const std::vector<BudgetLine>& lines) {
    const Sql::InsertStatement insert(
        LineTable, {QStringLiteral("工程编号"), QStringLiteral("物品编号"), QStringLiteral("单价"),
                    QStringLiteral("数量"), QStringLiteral("金额合计"), QStringLiteral("备注")});
    for (const BudgetLine& line : lines) {
        if (line.item.isEmpty() || line.quantity.value_or(0) == 0)
            continue;
        const Money amount = budgetLineAmount(line.quantity, line.price);
        insert.run({number, line.item, line.price.value_or(0), *line.quantity,
                    QVariant::fromValue(amount), line.remark});
    }
}

BudgetHeader headerOf(const QSqlQuery& row) {
    return {.number = row.value(QStringLiteral("工程编号")).toString(),
            .name = row.value(QStringLiteral("工程名称")).toString(),
            .department = row.value(QStringLiteral("负责部门")).toString(),
            .manager = row.value(QStringLiteral("负责人")).toString(),
            .summary = row.value(QStringLiteral("摘要")).toString(),
            .remark = row.value(QStringLiteral("备注")).toString(),
            .date = Sql::date(row.value(QStringLiteral("日期"))),
            .completion = Sql::date(row.value(QStringLiteral("完成日期"))),
            .finished = row.value(QStringLiteral("完成标志")).toBool()};
}

// A null cell becomes nullopt rather than 0, so an empty quantity or price stays empty when the
// budget is loaded again.
std::optional<double> numberOf(const QVariant& stored) {
    return stored.isNull() ? std::nullopt : std::optional<double>(stored.toDouble());
}

} // namespace

bool budgetNumberTaken(const QString& number) {
    return exists(QStringLiteral("工程编号"), number);
}

bool budgetNameTaken(const QString& name) {
    return exists(QStringLiteral("工程名称"), name);
}

void saveNewBudget(const BudgetHeader& header, const std::vector<BudgetLine>& lines) {
    Transaction transaction;
    // The header is always stored as not finished, whatever header.finished holds.
    Sql::insert(HeaderTable, {{QStringLiteral("工程编号"), header.number},
                              {QStringLiteral("工程名称"), header.name},
                              {QStringLiteral("负责部门"), header.department},
                              {QStringLiteral("负责人"), header.manager},
                              {QStringLiteral("摘要"), header.summary},
                              {QStringLiteral("备注"), header.remark},
                              {QStringLiteral("完成标志"), false},
                              {QStringLiteral("日期"), header.date},
                              {QStringLiteral("完成日期"), header.completion}});
    insertLines(header.number, lines);
    appendOperationLog(QStringLiteral("输入工程预算表,工程编号是:") + header.number);
    transaction.commit();
}

void saveBudgetChanges(const BudgetHeader& header, const std::vector<BudgetLine>& lines,
                       QDate today) {
    Transaction transaction;
    // Number, name and date are left out of the update. The row is found by number, the operator
    // name comes from Session and the change date from the caller.
    Sql::update(HeaderTable,
                {{QStringLiteral("负责部门"), header.department},
                 {QStringLiteral("负责人"), header.manager},
                 {QStringLiteral("摘要"), header.summary},
                 {QStringLiteral("备注"), header.remark},
                 {QStringLiteral("完成标志"), header.finished},
                 {QStringLiteral("完成日期"), header.completion},
                 {QStringLiteral("修改人"), Session::operatorName()},
                 {QStringLiteral("修改日期"), today}},
                QStringLiteral("工程编号 = ?"), {header.number});
    // Lines are replaced rather than matched: all stored lines go and the current ones are
    // inserted again, so rows removed in the window disappear.
    Sql::exec(QStringLiteral("DELETE FROM 工程预算单子表 WHERE 工程编号 = ?"), {header.number});
    insertLines(header.number, lines);
    appendOperationLog(QStringLiteral("修改工程预算表,工程编号是:") + header.number);
    transaction.commit();
}

Money storedBudgetTotal(const QString& number) {
    // Sums the stored amounts rather than recomputed ones, and COALESCE turns the sum over no
    // lines into 0.
    return Sql::money(Sql::scalar(
        QStringLiteral("SELECT COALESCE(SUM(金额合计), 0) FROM 工程预算单子表 WHERE 工程编号 = ?"),
        {number}));
}

Sql::Statement budgetLinesStatement(const QString& number) {
    // The LEFT JOIN keeps lines whose item is missing from 物品资料表, with a null name, 规格 and unit.
    return {QStringLiteral("SELECT 工程预算单子表.物品编号, 物品资料表.物品名称, "
                           "物品资料表.物品规格, 物品资料表.物品单位, 工程预算单子表.数量, "
                           "工程预算单子表.单价, 工程预算单子表.金额合计, 工程预算单子表.备注 "
                           "FROM 工程预算单子表 LEFT JOIN 物品资料表 "
                           "ON 工程预算单子表.物品编号 = 物品资料表.物品编号 "
                           "WHERE 工程预算单子表.工程编号 = ? ORDER BY 工程预算单子表.自动编号"),
            {number}};
}

std::optional<StoredBudget> loadBudget(const QString& number) {
    QSqlQuery header =
        Sql::exec(QStringLiteral("SELECT * FROM 工程预算单主表 WHERE 工程编号 = ?"), {number});
    // No header row means no budget, and the lines are not queried then.
    if (!header.next())
        return std::nullopt;
    StoredBudget budget{.header = headerOf(header)};
    QSqlQuery lines = Sql::exec(budgetLinesStatement(number));
    // The indices follow budgetLinesStatement's select list: 0 item, 1 name, 2 规格, 3 unit, 4
    // quantity, 5 price, 6 amount, 7 remark.
    while (lines.next())
        budget.lines.push_back({.line = {.item = lines.value(0).toString(),
                                         .quantity = numberOf(lines.value(4)),
                                         .price = numberOf(lines.value(5)),
                                         .remark = lines.value(7).toString()},
                                .name = lines.value(1).toString(),
                                .size = lines.value(2).toString(),
                                .unit = lines.value(3).toString(),
                                .amount = Sql::money(lines.value(6))});
    return budget;
}
