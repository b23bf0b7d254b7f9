#pragma once

#include <QString>
#include <optional>

// What a project may take of an item and what it has taken so far. A project is known by its
// name: a budget by 工程预算单主表.工程名称, the goods issued to it by 出库单主表.摘要.

// The budget quantity of the item for the project: the item's first line in the project's
// budget; nullopt when the budget does not list the item.
std::optional<double> budgetedQuantity(const QString& project, const QString& itemCode);

// What the notes saved so far issued of the item to the project: every outbound note whose
// 摘要 is the project's name counts, whichever window wrote it; 0 when none did.
double issuedQuantity(const QString& project, const QString& itemCode);

// Whether issuing the quantity goes past the budget: issued + quantity − budgeted > 0,
// compared at the 4 decimals quantities are kept to.
bool overBudget(double issued, double quantity, double budgeted);

// Shown when a picked item is not in the project's budget; it may still be taken, at 0.
QString notInBudgetMessage();
