#pragma once

#include "documents/pickers/ListPicker.h"

// The outsourcing companies of 委托加工公司 ("委外加工单位列表"): a double-click writes the
// row's 公司名称 into the caller's company box (cxTextEdit2), moves the focus on and closes;
// "关闭" closes unchanged.
class OutsourcingCompanyPicker : public ListPicker {
    Q_OBJECT
public:
    OutsourcingCompanyPicker(QWidget* caller, const QString& className, const QString& focusAfter);

private:
    void choose(int row) override;

    QString focusAfter_;
};
