#pragma once

#include "reports/ListReport.h"

// The counting sheet (TPrintCheckLibNoteForm, "盘点表"), landscape: each stock row with its
// book quantity and empty columns for the counted quantity, the difference and a remark,
// filled in by hand. The page footer names who prepared it.
ListReport stocktakeSheet(const QString& preparer);

// What the sheet prints, in its order; the columns filled in by hand are no fields of the
// stock rows, so they stay empty.
const ResultColumns& stocktakeSheetColumns();
