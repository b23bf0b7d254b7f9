#pragma once

#include "platform/results/ResultColumn.h"
#include "store/Sql.h"

#include <QStringList>
#include <functional>

// The footer of each column over all rows of a statement: its caption, its sum (Money for a
// money column, a double otherwise) or nothing (an invalid value). Every sum comes from one
// aggregate over the statement, however many rows it has; without sums no query runs, and
// without a statement every sum is zero.
// Throws StoreError.
std::vector<QVariant> footerValues(const Sql::Statement& statement, const ResultColumns& columns);

// The footer of each column, its sums (in column order) from `sum`.
std::vector<QVariant> footerValues(const ResultColumns& columns,
                                   const std::function<QVariant(const ResultColumn&)>& sum);

// The footer values as shown: sums through the footer's mask, captions as they stand.
QStringList footerTexts(const std::vector<QVariant>& values, const ResultColumns& columns);
