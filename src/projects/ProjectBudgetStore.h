#pragma once

#include "projects/ProjectBudget.h"
#include "store/Sql.h"

// Budgets as stored in 工程预算单主表 and 工程预算单子表. Writes run in one transaction each,
// with their operation-log row; failures throw StoreError and leave nothing written.

bool budgetNumberTaken(const QString& number);
bool budgetNameTaken(const QString& name);

// Stores a new budget: its header (not finished) and every line with an item and a quantity.
void saveNewBudget(const BudgetHeader& header, const std::vector<BudgetLine>& lines);

// Stores the changes made to a stored budget: the header's department, manager, summary,
// remark, completion date and flag with who changed it and when, and its lines anew.
// Number, name and date stay as stored.
void saveBudgetChanges(const BudgetHeader& header, const std::vector<BudgetLine>& lines,
                       QDate today);

// A stored line with the catalogue's name, 规格 and unit of its item (empty when
// the item is gone).
struct BudgetItemLine {
    BudgetLine line;
    QString name;
    QString size;
    QString unit;
    Money amount; // as stored
};

struct StoredBudget {
    BudgetHeader header;
    std::vector<BudgetItemLine> lines;
};

// Nothing when no budget has that number.
std::optional<StoredBudget> loadBudget(const QString& number);

// The sum of the stored lines' amounts: what the printed budget shows in capital numerals.
Money storedBudgetTotal(const QString& number);

// The budget's lines as printed and viewed, in the order they were entered: 物品编号,
// 物品名称, 物品规格, 物品单位, 数量, 单价, 金额合计, 备注.
Sql::Statement budgetLinesStatement(const QString& number);
