#pragma once

#include "queries/DocumentQueries.h"
#include "reports/ListReport.h"
#include "store/Money.h"

class QWidget;

// Prints one document of the query's kind in its printed layout, the amount in capital
// numerals; an empty number prints an empty layout. Throws StoreError.
void printQueriedDocument(const DocumentQuery& query, const QString& number, Money amount,
                          QWidget* parent);

// Prints the rows of the statement as that list report, over the query's result columns,
// with the subtitle of a subtitled report. Throws StoreError.
void printResultList(const ListReport& report, const ResultColumns& columns,
                     const Sql::Statement& statement, QWidget* parent,
                     const QString& subtitle = {});
