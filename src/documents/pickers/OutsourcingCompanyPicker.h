#pragma once

#include "reference/ReferenceWindow.h"

// The outsourcing companies as the two outsourcing notes pick them ("委外加工单位列表"): the
// company list with 新增, 保存 and 删除, where a double-click writes the row's 公司名称 into
// the caller's company box (cxTextEdit2), moves the focus on and closes.
class OutsourcingCompanyPicker : public ReferenceWindow {
    Q_OBJECT
public:
    OutsourcingCompanyPicker(QWidget* caller, const QString& className, const QString& focusAfter);

private:
    void choose(int row);

    QString focusAfter_;
};
