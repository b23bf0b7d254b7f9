#pragma once

#include "platform/results/ResultColumn.h"
#include "store/Sql.h"

// The stock alarm: the stock rows whose quantity lies below their minimum or above their
// maximum. A row whose two limits are equal (both 0: no limits set) never alarms, and a
// quantity equal to a limit is within it.

Sql::Statement stockAlarmStatement();

// 安全库存数量 is shown, not used.
const ResultColumns& stockAlarmColumns();
