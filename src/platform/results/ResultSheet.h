#pragma once

#include "platform/results/MemoryTable.h"
#include "platform/results/ResultColumn.h"
#include "platform/sheets/Sheet.h"
#include "store/Sql.h"

// A result as a sheet to export: the columns' headings, then one row per row of the
// statement, each value typed by its column's kind (money as its exact amount, dates as
// dates, texts as text) and numbers in the column's mask. Without a statement: the headings
// alone. The rows come from one forward query.
// Throws StoreError.
Sheet resultSheet(const ResultColumns& columns, const Sql::Statement& statement);

// Rows held in memory as a sheet to export, the same way: the columns' headings, then each
// row's values typed by their columns.
Sheet memorySheet(const MemoryTable& table, const ResultColumns& columns);
