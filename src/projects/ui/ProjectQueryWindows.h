#pragma once

#include "queries/ui/QueryWindowDescriptor.h"

// The budget lists (预算单修改 with its 修改 button, 预算单查询 without) and the query of a
// project's issues, on the query window shape.
QueryWindowDescriptor budgetListWindow(bool changes);
QueryWindowDescriptor projectIssueWindow();
