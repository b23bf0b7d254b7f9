#pragma once

#include "platform/results/QueryDescription.h"
#include "reports/ListReport.h"
#include "store/Sql.h"

// The month-end stock summary: per stock row, the stock at the start of a period, what the
// journal received and issued during it, and the stock at its end. The closing figures are
// today's stock less the movements dated after the period, so a past month stays right after
// later notes; the opening figures are the closing ones less the period's movements. One
// read-only statement: nothing is written to the journal.

// The window opens on a list that leaves out rows of zero quantity that did not move;
// 汇总数据 also keeps rows of zero quantity with a cost.
enum class MonthEndListing { Opening, Summary };

// The summary over the period's whole days, of one warehouse (trimmed; empty: all of them),
// ordered by warehouse and item.
Sql::Statement monthEndStatement(DateRange period, const QString& warehouse,
                                 MonthEndListing listing = MonthEndListing::Summary);

// The line the printed report shows under its title: the period and the warehouse.
QString monthEndSubtitle(DateRange period, const QString& warehouse);

// The window's boxes (the period and the warehouse), its hint and its result columns.
const QueryDescription& monthEndQuery();

// The printed month-end report, its page footer naming who printed it.
ListReport monthEndReport(const QString& operatorName);
