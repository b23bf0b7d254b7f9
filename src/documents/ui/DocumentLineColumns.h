#pragma once

#include "platform/widgets/GridColumn.h"

// The columns of a stock document's lines, as the document window and the view windows of
// the queries show them.
GridColumns documentLineColumns();
