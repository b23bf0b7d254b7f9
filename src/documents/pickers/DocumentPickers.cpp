/*
 * Opens the shared pickers: each one builds its window on the heap, runs it through runModal and
 * reports whether it closed as Accepted.
 */
#include "documents/pickers/DocumentPickers.h"

#include "documents/pickers/CounterpartyPicker.h"
#include "documents/pickers/DepartmentPicker.h"
#include "documents/pickers/OutsourcingCompanyPicker.h"
#include "documents/pickers/SummaryListPicker.h"
#include "documents/pickers/WarehousePicker.h"
#include "platform/widgets/ModalRunner.h"

// The department picker keeps its default title when the given title is empty.
bool openDepartmentPicker(QWidget* caller, const QString& callerKey, const QString& title) {
    auto* picker = new DepartmentPicker(caller, callerKey);
    if (!title.isEmpty())
        picker->setTitle(title);
    return runModal(picker) == QDialog::Accepted;
}

bool openCounterpartyPicker(QWidget* caller) {
    return runModal(new CounterpartyPicker(caller)) == QDialog::Accepted;
}

bool openWarehousePicker(QWidget* caller, WarehousePickerFor kind) {
    // warehousePickerKind turns the caller value into the picker's class name, its target box and
    // the control that takes the focus next.
    return runModal(new WarehousePicker(caller, warehousePickerKind(kind))) == QDialog::Accepted;
}

bool openSummaryList(QWidget* caller, const QString& className, const QString& focusAfter) {
    return runModal(new SummaryListPicker(caller, className, focusAfter)) == QDialog::Accepted;
}

bool openOutsourcingCompanyPicker(QWidget* caller, const QString& className,
                                  const QString& focusAfter) {
    return runModal(new OutsourcingCompanyPicker(caller, className, focusAfter)) ==
           QDialog::Accepted;
}
