#pragma once

#include "queries/ui/QueryWindowDescriptor.h"

class QDialog;
class QWidget;

// The stocktake window (仓库盘点): the stock rows of a warehouse or an item category, printed
// as the counting sheet and exported.
QueryWindowDescriptor stocktakeWindow();
QDialog* createStocktakeWindow(QWidget* parent);
