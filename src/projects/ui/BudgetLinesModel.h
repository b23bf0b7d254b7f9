#pragma once

#include "platform/widgets/MemoryTableModel.h"
#include "projects/ProjectBudgetStore.h"

// The lines of a budget while it is entered or changed, held in memory until 保存: item
// number, name, 规格 and unit from the catalogue, quantity, price, the amount
// worked out from them (cents, ties to even) and a remark.
MemoryTableModel* newBudgetLinesModel(QObject* parent);

void appendBudgetLine(MemoryTableModel& model, const BudgetItemLine& line);
std::vector<BudgetLine> budgetLinesOf(const MemoryTableModel& model);

namespace BudgetLineFields {
inline const QString Item = QStringLiteral("物品编号");
inline const QString Name = QStringLiteral("物品名称");
inline const QString Size = QStringLiteral("物品规格");
inline const QString Unit = QStringLiteral("单位");
inline const QString Quantity = QStringLiteral("物品数量");
inline const QString Price = QStringLiteral("物料单价");
inline const QString Amount = QStringLiteral("金额合计");
inline const QString Remark = QStringLiteral("备注");
} // namespace BudgetLineFields
