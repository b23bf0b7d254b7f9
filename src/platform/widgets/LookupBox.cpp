/*
 * A line edit that emits pickerRequested for an unmodified F1 or a left double-click, swallowing
 * the event, and emits left() after focus moves to another control of its window.
 */
#include "platform/widgets/LookupBox.h"

#include <QKeyEvent>

LookupBox::LookupBox(const QString& objectName, int maxLength, QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(objectName);
    setMaxLength(maxLength);
}

void LookupBox::keyPressEvent(QKeyEvent* event) {
    // F1 with any modifier held, such as Shift, goes to QLineEdit as usual.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit pickerRequested(Trigger::FunctionKey);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LookupBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit pickerRequested(Trigger::DoubleClick);
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void LookupBox::focusOutEvent(QFocusEvent* event) {
    // QLineEdit's own focus-out handling runs first, so the box is in its normal unfocused state
    // when left() reaches listeners.
    QLineEdit::focusOutEvent(event);
    if (movesToAnotherControl(*event))
        emit left();
}

bool movesToAnotherControl(const QFocusEvent& event) {
    // Window activation and popups take the focus only for a while, so they do not count as moving
    // on.
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}
