#pragma once

#include "platform/results/ResultColumn.h"
#include "platform/sheets/Sheet.h"
#include "store/Sql.h"

// A result as a sheet to export: the columns' headings, then one row per row of the
// statement, each value typed by its column's kind (money as its exact amount, dates as
// dates, texts as text) and numbers in the column's mask. Without a statement: the headings
// alone. The rows come from one forward query.
// Throws StoreError.
Sheet resultSheet(const ResultColumns& columns, const Sql::Statement& statement);
