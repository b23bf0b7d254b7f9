#pragma once

class QDialog;
class QWidget;

// 仓库月结 (TCountLibInfoForm): the month-end summary of a period and a warehouse, printed as
// 仓库月结表 with the period and warehouse it was run for, and exported.
QDialog* createMonthEndWindow(QWidget* parent);
