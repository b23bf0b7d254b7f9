#pragma once

#include "platform/printing/ReportLayout.h"
#include "platform/printing/ReportPages.h"
#include "platform/results/ResultColumn.h"
#include "store/Sql.h"

// A result list printed as a table: the title with the time of printing, a column header,
// one row per result row, a summary of the columns the result sums and the page number.
// Headings, kinds and masks come from the query's result columns, said there once.

struct ListReportColumn {
    QString field;
    double widthMm = 0;
};

struct ListReport {
    QString name; // the layout's class name
    QString title;
    std::vector<ListReportColumn> columns;
    QString summaryCaption; // empty: no summary
    QString pageFooter;     // %1 for the page number
    bool landscape = false;
    bool subtitled = false; // a line under the title, left of the time of printing
};

namespace ListParameters {
inline const QString PrintedAt = QStringLiteral("打印时间");
inline const QString Subtitle = QStringLiteral("副标题");
} // namespace ListParameters

// The printed columns as the result describes them; a field the result does not show
// prints as text under its own name.
ResultColumns printedColumns(const ListReport& report, const ResultColumns& result);

ReportLayout listReportLayout(const ListReport& report, const ResultColumns& printed);

// The statement's rows, each value of its column's kind, and the time of printing; a
// printed field the rows do not hold stays empty.
// Throws StoreError.
ReportData loadList(const ResultColumns& printed, const Sql::Statement& statement);

// The subtitle fills the line under the title of a subtitled report.
ReportPages listPages(const ListReport& report, const ResultColumns& result,
                      const Sql::Statement& statement, const QString& subtitle = {});
