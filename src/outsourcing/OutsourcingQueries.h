#pragma once

#include "queries/DocumentQueries.h"

// The search of the outsourcing notes (TFindWWNoteForm): one set of boxes, 委托公司 or 经办人
// but not both, over the issue notes by 委托日期 and the receipt notes by 应收日期, where a
// receipt keeps its date; with each note's view window and printed layout.

const DocumentQuery& outsourcingIssueQuery();
const DocumentQuery& outsourcingReceiptQuery();

// The company box and the handler box, each emptying the other when its picker opens.
std::vector<Criterion> outsourcingCriteria(const char* companyPicker, const char* handlerPicker);

// The company alone, the handler alone, or neither; both filled runs nothing.
std::vector<Branch> outsourcingBranches(const QString& orderBy, const QString& handlerOrderBy);
