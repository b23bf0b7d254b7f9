#pragma once

#include <QDate>
#include <QString>
#include <QTextStream>

// Times the query windows on the large database as the windows run them (the statement the
// description builds, its first screen of rows and the footer sums) against hand-written SQL
// returning the same rows and sums: each window's opening list, a one-year search with a
// criterion, the documents-by-item tabs over a year, the stock alarm and the stocktake list
// of one warehouse. Today is the given day.
void measureQueries(QTextStream& out, QDate today);
