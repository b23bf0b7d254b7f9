#pragma once

#include "platform/results/QueryDescription.h"
#include "reports/ListReport.h"

// The outsourcing statistics (TCountWWNoteForm): what was issued to and received from the
// companies, summed per item, handler, company and warehouse over the view 委外加工统计, by
// 委托公司 or 经办人 but not both; and its printed list.

const QueryDescription& outsourcingStatistics();
const ListReport& outsourcingStatisticsReport();

// The printed list's line under its title: the period and who printed it.
QString outsourcingStatisticsSubtitle(DateRange range, const QString& operatorName);
