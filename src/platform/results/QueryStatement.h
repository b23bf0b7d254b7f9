#pragma once

#include "platform/results/QueryDescription.h"
#include "store/Sql.h"

// The statements of a query description, every value bound: user text never becomes SQL.

// What 执行查询 runs for the boxes' texts (in the order of the description's criteria); an
// empty statement when no branch applies.
struct Search {
    Sql::Statement statement;
    std::optional<EmptyResult> whenEmpty;
    QString refusal; // non-empty: a required box is empty and nothing runs
};

// The opening list's statement; empty text when the window opens empty.
Sql::Statement openingStatement(const QueryDescription& query, DateRange range);
Search searchStatement(const QueryDescription& query, const QStringList& boxes, DateRange range);
