#pragma once

#include "queries/ui/QueryWindowDescriptor.h"

class QDialog;

// The stock item query (TFindProducInfoForm): 物品类别 picks from the category list, and
// 打印 prints the list of the last search (the whole stock before one) as TPrintProductForm.
QueryWindowDescriptor stockItemWindow();

QDialog* createStockItemWindow(QWidget* parent);
