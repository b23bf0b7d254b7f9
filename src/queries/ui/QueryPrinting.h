#pragma once

#include "queries/DocumentQueries.h"
#include "store/Money.h"

class QWidget;

// Prints one document of the query's kind in its printed layout, the amount in capital
// numerals; an empty number prints an empty layout. Throws StoreError.
void printQueriedDocument(const DocumentQuery& query, const QString& number, Money amount,
                          QWidget* parent);
