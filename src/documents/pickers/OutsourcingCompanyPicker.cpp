/*
 * Company picker built on ReferenceWindow: a double-click on a company row writes its 公司名称 into
 * the caller's cxTextEdit2, moves the focus to focusAfter_ and accepts.
 */
#include "documents/pickers/OutsourcingCompanyPicker.h"

#include "documents/pickers/CallerControls.h"
#include "platform/widgets/EditGrid.h"

OutsourcingCompanyPicker::OutsourcingCompanyPicker(QWidget* caller, const QString& className,
                                                   const QString& focusAfter)
    : ReferenceWindow(caller, ReferenceWindowKinds::outsourcingCompanyPicker(className)),
      focusAfter_(focusAfter) {
    connect(grid_, &EditGrid::doubleClicked, this, [this](int row) { choose(row); });
}

void OutsourcingCompanyPicker::choose(int row) {
    // A negative row, or the model's pendingRow, is ignored and the window stays open.
    if (row < 0 || row == model_->pendingRow())
        return;
    fillCallerBox(this, QStringLiteral("cxTextEdit2"),
                  model_->row(row).value(QStringLiteral("公司名称")).toString(), focusAfter_);
    accept();
}
