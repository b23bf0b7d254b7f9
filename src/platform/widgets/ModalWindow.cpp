/*
 * A dialog that names itself, frees itself on close and lets mayClose veto every rejection.
 */
#include "platform/widgets/ModalWindow.h"

ModalWindow::ModalWindow(QWidget* parent, const QString& className, const QString& caption)
    : QDialog(parent) {
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ModalWindow::reject() {
    // When mayClose says no, the window stays open.
    if (mayClose())
        QDialog::reject();
}
