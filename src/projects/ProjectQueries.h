#pragma once

#include "platform/results/QueryDescription.h"

// The searches of the project windows, as data for the query engine.

// The fields the budget lists can search in: the text columns of 工程预算单主表, in table
// order.
QStringList budgetConditionFields();

// The budget list (its opening list over the last ten days, and 执行查询 with the text
// anywhere in the chosen field). Throws std::invalid_argument for a field that is not one
// of budgetConditionFields().
QueryDescription budgetListQuery(const QString& field);

// The outbound notes issued for one project (their summary is its name).
const QueryDescription& projectIssueQuery();

namespace ProjectQueryTexts {
inline const QString NoBudgetToChange = QStringLiteral("没有可以修改的工程预算表!");
inline const QString NoBudgetToView = QStringLiteral("没有可以查看的工程预算表!");
inline const QString NoIssueToView = QStringLiteral("请先查询出对应的出库单, 再进行查看!");
} // namespace ProjectQueryTexts
