#pragma once

#include "platform/results/QueryDescription.h"
#include "queries/DocumentQueries.h"

// The two item queries: the stock rows by item name, category or enterprise code, and the
// document lines of an item by a fragment of its name, one tab per document kind.

struct StockItemQuery {
    QueryDescription query;
    QString printLayout;
    // What 打印 prints until the first search.
    QString printStatement;
};

const StockItemQuery& stockItemQuery();

// A tab of the documents-by-item window; a double-click opens the document in its kind's
// view window.
struct ItemDocumentsTab {
    QString caption;
    DocumentQueryKind kind;
    QueryDescription query;
};

struct ItemDocumentsQuery {
    QString className;
    QString title;
    QString hint;
    std::vector<ItemDocumentsTab> tabs;
};

const ItemDocumentsQuery& itemDocumentsQuery();
