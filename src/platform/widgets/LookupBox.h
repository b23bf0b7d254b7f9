#pragma once

#include <QLineEdit>

class QFocusEvent;

// A text box with a picker behind it: F1 or a double-click asks for the picker
// (pickerRequested); the window opens it through runModal. Maximum length and read-only
// are the usual QLineEdit settings. A read-only box still asks for its picker.
//
// left() tells that the user moved on from the box to another control of its window. Losing
// the focus to a picker, a message, a popup or another application is not leaving: the box
// is checked when the user really goes elsewhere, not while its picker is open.
class LookupBox : public QLineEdit {
    Q_OBJECT
public:
    // How the picker was asked for; most boxes open the same picker either way.
    enum class Trigger { FunctionKey, DoubleClick };

    explicit LookupBox(const QString& objectName, int maxLength = 32767, QWidget* parent = nullptr);

signals:
    void pickerRequested(LookupBox::Trigger how);
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Whether a control losing the focus means the user moved on to another control of the same
// window, rather than another window, application or popup taking the focus for a while.
bool movesToAnotherControl(const QFocusEvent& event);
