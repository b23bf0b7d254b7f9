#pragma once

#include "projects/ProjectBudgetStore.h"

#include <QStringList>
#include <QVariantList>

// Budget lines from a filled-in import sheet: its first row holds the titles, every other
// row an item by its exact name (column 1) with quantity (column 4) and price (column 5).
// Columns 2 and 3 (规格, 单位) are there for the one who fills it in and are not
// read. The same item twice gives two lines.

// The titles of the blank import sheet.
QStringList budgetImportTitles();

struct BudgetImport {
    std::vector<BudgetItemLine> lines; // empty when a row is wrong
    QStringList problems;              // one per wrong row: its number and what is wrong
};

// Reads the rows (the sheet's first row included) with one catalogue query for all names.
// Throws StoreError.
BudgetImport importBudgetLines(const std::vector<QVariantList>& rows);

// The message listing the problems of a sheet that could not be imported.
QString budgetImportRefusal(const QStringList& problems);

inline const QString BudgetImported = QStringLiteral("数据已经导入表中, 请检查数据是否正确!");
