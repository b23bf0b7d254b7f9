#pragma once

#include "platform/widgets/ModalWindow.h"

class DataGrid;

// The stock alarm window (仓库告警): lists the stock rows outside their limits as it opens;
// 导出Excel exports them.
class StockAlarmForm : public ModalWindow {
    Q_OBJECT
public:
    explicit StockAlarmForm(QWidget* parent = nullptr);

    DataGrid* grid() const { return grid_; }

private:
    QWidget* buildButtons();

    DataGrid* grid_;
};
