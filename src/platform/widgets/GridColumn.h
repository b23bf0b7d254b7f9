#pragma once

#include "platform/results/ResultColumn.h"

// A grid shows result columns: field, title, kind, mask, footer and width are said once, for
// the grid, the printed report and the export alike. A window lists its columns in the order
// they appear.
using GridColumn = ResultColumn;
using GridColumns = ResultColumns;
