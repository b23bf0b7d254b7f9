#pragma once

#include "queries/ui/QueryWindowDescriptor.h"
#include "queries/ui/TabbedQueryForm.h"

// TFindWWNoteForm: the issue notes and the receipt notes on two tabs, a double-click opening
// the note's view window (TShowWWOutNoteForm, TShowWWInLibNoteForm), 打印出库单 and 打印入库单
// printing the current note of their tab.
TabbedQueryDescriptor outsourcingQueryWindow();

// TCountWWNoteForm: 统计 over 委外加工统计, 打印 printing the last statistics run.
QueryWindowDescriptor outsourcingStatisticsWindow();
